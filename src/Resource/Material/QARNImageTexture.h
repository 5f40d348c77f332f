/*
 * Holds the name, texts, colour and flag of a texture behind its interface. Values are copied in
 * and out, so a caller never holds a reference into the object and changes it only through the
 * setters.
 */
#pragma once

#include <utility>

#include <QARNModel/Resource/Material/IQARNImageTexture.h>

namespace QARN::MaterialResource {

class CQARNImageTexture final : public IQARNImageTexture {
public:
    // Taken by value and then moved, so a temporary string is not copied a second time.
    explicit CQARNImageTexture(std::wstring name) : m_name(std::move(name)) {}

    // The object must come from new, as a clone does; no pointer to it may be used afterwards.
    void FreeMyself() override { delete this; }
    std::wstring GetName() const override { return m_name; }
    void SetName(const std::wstring& name) override { m_name = name; }
    void SetText2(const std::wstring& text) override { m_text2 = text; }
    std::wstring GetText2() const override { return m_text2; }
    void SetText3(const std::wstring& text) override { m_text3 = text; }
    std::wstring GetText3() const override { return m_text3; }
    void SetText4(const std::wstring& text) override { m_text4 = text; }
    std::wstring GetText4() const override { return m_text4; }
    void SetColor(const SQARNColor& color) override { m_color = color; }
    void GetColor(SQARNColor& color) const override { color = m_color; }
    void SetFlag(bool flag) override { m_flag = flag; }
    bool GetFlag() const override { return m_flag; }
    // Copies all members, the name included, whereas CQARNMaterial::Clone does not carry the name
    // over. The caller owns the result.
    IQARNImageTexture* Clone() const override { return new CQARNImageTexture(*this); }

private:
    std::wstring m_name;
    std::wstring m_text2;
    std::wstring m_text3;
    std::wstring m_text4;
    SQARNColor m_color;
    bool m_flag = false;
};

}  // namespace QARN::MaterialResource
