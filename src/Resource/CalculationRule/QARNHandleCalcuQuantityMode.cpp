/*
 * Reads and writes the numbered text groups of a quantity mode. An index that has no group is
 * ignored by the setters and is not reported.
 */
#include "Resource/CalculationRule/QARNHandleCalcuQuantityMode.h"

#include "Support/Lookup.h"

namespace QARN::CalculationResource {

void CQARNHandleCalcuQuantityMode::SetQuantityModeGroup(int index, const std::wstring& text1, const std::wstring& text2,
                                                        const std::wstring& text3, const std::wstring& text4) {
    if (auto* const group = ElementAt(m_groups, index)) {
        group->Texts = {text1, text2, text3, text4};
    }
}

void CQARNHandleCalcuQuantityMode::GetQuantityModeGroup(int index, std::wstring& text1, std::wstring& text2,
                                                        std::wstring& text3, std::wstring& text4) const {
    // For an index without a group, text1 and text2 come back empty while text3 and text4 keep
    // what the caller had in them.
    text1.clear();
    text2.clear();
    if (const auto* const group = ElementAt(m_groups, index)) {
        std::tie(text1, text2, text3, text4) = group->Texts;
    }
}

void CQARNHandleCalcuQuantityMode::SetQuantityModeGroupText(int index, const std::wstring& text) {
    if (auto* const group = ElementAt(m_groups, index)) {
        group->Text = text;
    }
}

std::wstring CQARNHandleCalcuQuantityMode::GetQuantityModeGroupText(int index) const {
    // An index without a group reads as the text of an empty group. The result is a copy, so
    // changing it does not affect the group.
    return OrEmpty(ElementAt(m_groups, index)).Text;
}

}  // namespace QARN::CalculationResource
