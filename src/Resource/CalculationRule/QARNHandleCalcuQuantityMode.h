/*
 * Stores a mode number, three texts with one more beside them, and two groups of four texts with
 * one more each. The parts are independent: setting the mode does not touch any text.
 */
#pragma once

#include <array>
#include <tuple>

#include <QARNModel/Resource/CalculationRule/IQARNHandleCalcuQuantityMode.h>

namespace QARN::CalculationResource {

class CQARNHandleCalcuQuantityMode final : public IQARNHandleCalcuQuantityMode {
public:
    void FreeMyself() override { delete this; }
    void SetCalcuQuantityMode(std::uint32_t value) override { m_mode = value; }
    std::uint32_t GetCalcuQuantityMode() const override { return m_mode; }
    void SetQuantityModeTexts(const std::wstring& text1, const std::wstring& text2,
                              const std::wstring& text3) override {
        // Replaces the three texts together; one cannot be set alone.
        m_texts = {text1, text2, text3};
    }
    void GetQuantityModeTexts(std::wstring& text1, std::wstring& text2, std::wstring& text3) const override {
        // Copies the texts out in the order they were set, overwriting what the arguments held.
        std::tie(text1, text2, text3) = m_texts;
    }
    void SetQuantityModeText(const std::wstring& text) override { m_text = text; }
    // Unlike the three texts above, this one is given by reference and can be changed in place.
    std::wstring& GetQuantityModeText() override { return m_text; }
    void SetQuantityModeGroup(int index, const std::wstring& text1, const std::wstring& text2,
                              const std::wstring& text3, const std::wstring& text4) override;
    void GetQuantityModeGroup(int index, std::wstring& text1, std::wstring& text2, std::wstring& text3,
                              std::wstring& text4) const override;
    void SetQuantityModeGroupText(int index, const std::wstring& text) override;
    std::wstring GetQuantityModeGroupText(int index) const override;

private:
    struct Group {
        // A tuple, so that std::tie can unpack the four texts in one assignment; their order is
        // that of the parameters.
        std::tuple<std::wstring, std::wstring, std::wstring, std::wstring> Texts;
        std::wstring Text;
    };

    std::uint32_t m_mode = 2;
    std::tuple<std::wstring, std::wstring, std::wstring> m_texts;
    std::wstring m_text;
    // Valid group indices are therefore 0 and 1.
    std::array<Group, 2> m_groups;
};

}  // namespace QARN::CalculationResource
