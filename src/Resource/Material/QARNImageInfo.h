/*
 * Holds two texts, a flag and a number for an image; the getters return copies, so changes go
 * through the setters.
 */
#pragma once

#include <QARNModel/Resource/Material/IQARNImageInfo.h>

namespace QARN::MaterialResource {

class CQARNImageInfo final : public IQARNImageInfo {
public:
    void SetText1(const std::wstring& text) override { m_text1 = text; }
    std::wstring GetText1() const override { return m_text1; }
    void SetFlag(bool flag) override { m_flag = flag; }
    bool GetFlag() const override { return m_flag; }
    void SetText2(const std::wstring& text) override { m_text2 = text; }
    std::wstring GetText2() const override { return m_text2; }
    void SetValue(std::uint32_t value) override { m_value = value; }
    std::uint32_t GetValue() const override { return m_value; }
    // The members are plain values, so the copy is independent of its source. The caller owns it.
    IQARNImageInfo* Clone() const override { return new CQARNImageInfo(*this); }
    // Fits objects made with new, such as a clone, but not one embedded in another object, as in
    // CQARNAppearance.
    void FreeMyself() override { delete this; }

private:
    std::wstring m_text1;
    std::wstring m_text2;
    bool m_flag = false;
    std::uint32_t m_value = 0;
};

}  // namespace QARN::MaterialResource
