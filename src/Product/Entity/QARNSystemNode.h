/*
 * Implements a system node as a plain store: a name fixed at construction, plus numbers and texts
 * that can be set separately. No setter checks its value or affects another field.
 */
#pragma once

#include <utility>

#include <QARNModel/Product/Entity/IQARNSystemNode.h>

namespace QARN::Product {

class CQARNSystemNode final : public IQARNSystemNode {
public:
    explicit CQARNSystemNode(std::wstring name) : m_name(std::move(name)) {}

    // Deletes the object itself, so the node must come from new, and no pointer or reference to it
    // or its texts may be used afterwards.
    void FreeMyself() override { delete this; }
    const std::wstring& GetName() const override { return m_name; }
    void SetIntValue1(int value) override { m_intValue1 = value; }
    int GetIntValue1() const override { return m_intValue1; }
    void SetIntValue2(int value) override { m_intValue2 = value; }
    int GetIntValue2() const override { return m_intValue2; }
    void SetText1(const std::wstring& text) override { m_text1 = text; }
    const std::wstring& GetText1() const override { return m_text1; }
    void SetText2(const std::wstring& text) override { m_text2 = text; }
    // Hands out the member itself for changing, so the text can change without a call of SetText2.
    std::wstring& GetText2() override { return m_text2; }
    void SetIntValue3(int value) override { m_intValue3 = value; }
    int GetIntValue3() const override { return m_intValue3; }
    void SetText3(const std::wstring& text) override { m_text3 = text; }
    // Returns a copy, unlike GetText1 and GetText2; it stays valid when the node changes or is
    // freed.
    std::wstring GetText3() const override { return m_text3; }
    void SetText4(const std::wstring& text) override { m_text4 = text; }
    std::wstring GetText4() const override { return m_text4; }

private:
    std::wstring m_name;
    int m_intValue1 = 0;
    int m_intValue2 = 0;
    int m_intValue3 = 0;
    std::wstring m_text1;
    std::wstring m_text2;
    std::wstring m_text3;
    std::wstring m_text4;
};

}  // namespace QARN::Product
