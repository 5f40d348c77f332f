/*
 * Reads and writes the parts of one data block of calculation rules. Texts are addressed by a
 * group and a numeric identifier, which a table per group turns into a pointer to the matching
 * field, so a single pair of templates serves all three groups. An identifier without a field is
 * turned down by those templates. The key and value pairs and the length groups in the same block
 * are handled by shared helpers instead.
 */
#include "Resource/CalculationRule/QARNHandleRuleOfCalculation.h"

#include <array>

#include "QARNModel/Refusal.h"
#include "Resource/CalculationRule/ValuePairs.h"
#include "Support/Lookup.h"

namespace QARN::CalculationResource {
namespace {

/// The fields of a group, indexed by text identifier; null where the group has none.
template <class Group>
using TextsByID = std::array<std::wstring Group::*, 7>;

using Group1 = SQARNRuleTextGroup1;
using Group2 = SQARNRuleTextGroup2;
using Group3 = SQARNRuleTextGroup3;
// Identifiers 1 to 4 are valid here. The array has seven places, and those not listed are filled
// with null, so 0, 5 and 6 have no field.
constexpr TextsByID<Group1> kTextsOfGroup1{nullptr, &Group1::Text1, &Group1::Text2, &Group1::Text3, &Group1::Text4};
// The null in the middle holds the place of identifier 4, so that 5 and 6 still land on Text5 and
// Text6. Taking it out would shift both by one.
constexpr TextsByID<Group2> kTextsOfGroup2{nullptr, &Group2::Text1, &Group2::Text2, &Group2::Text3,
                                           nullptr, &Group2::Text5, &Group2::Text6};
// Identifiers 1 to 5 have a field; 0 and 6 do not.
constexpr TextsByID<Group3> kTextsOfGroup3{nullptr,        &Group3::Text1, &Group3::Text2,
                                           &Group3::Text3, &Group3::Text4, &Group3::Text5};

template <class Group>
bool SetText(Group& group, const TextsByID<Group>& texts, std::uint32_t textID, const std::wstring& text) {
    // An identifier beyond the table and one whose entry is null both give a null field. In group
    // 2, for example, 5 writes Text5 while 4 and 9 write nothing and return false.
    const auto field = OrEmpty(ElementAt(texts, textID));
    if (field) {
        group.*field = text;
    }
    return field != nullptr;
}

template <class Group>
bool GetText(const Group& group, const TextsByID<Group>& texts, std::uint32_t textID, std::wstring& text) {
    const auto field = OrEmpty(ElementAt(texts, textID));
    // The && stops before the copy when there is no field, so the caller's text stays as it was.
    return field && CopyOut(&(group.*field), text);
}

}  // namespace

bool CQARNHandleRuleOfCalculation::SetRuleTextOfGroup1(std::uint32_t textID, const std::wstring& text) {
    return SetText(m_data.Group1, kTextsOfGroup1, textID, text);
}

bool CQARNHandleRuleOfCalculation::GetRuleTextOfGroup1(std::uint32_t textID, std::wstring& text) const {
    return GetText(m_data.Group1, kTextsOfGroup1, textID, text);
}

bool CQARNHandleRuleOfCalculation::SetRuleTextOfGroup2(std::uint32_t textID, const std::wstring& text) {
    return SetText(m_data.Group2, kTextsOfGroup2, textID, text);
}

bool CQARNHandleRuleOfCalculation::SetGuJinWanGouZengJiaZhi_441201(const std::wstring& key, const std::wstring& value) {
    // Only the key is checked; an empty value is passed on like any other.
    if (key.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return AddPair(m_data.Group2.StirrupHooks, key, value);
}

bool CQARNHandleRuleOfCalculation::GetGuJinWanGouZengJiaZhi_441201(const std::wstring& key, std::wstring& value) const {
    if (key.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    // Searches the same list that the setter above fills, which belongs to group 2 but lies
    // outside its table of texts.
    return GetPairValue(m_data.Group2.StirrupHooks, key, value);
}

bool CQARNHandleRuleOfCalculation::GetRuleTextOfGroup2(std::uint32_t textID, std::wstring& text) const {
    return GetText(m_data.Group2, kTextsOfGroup2, textID, text);
}

void CQARNHandleRuleOfCalculation::SetFixedRulerSetting(bool flag, const std::wstring& text) {
    // Sets only the flag and the text. Groups in the same setting, filled by
    // AddLengthOfFixedRuler, are left alone.
    m_data.FixedRulerSetting.Flag = flag;
    m_data.FixedRulerSetting.Text = text;
}

bool CQARNHandleRuleOfCalculation::AddLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key,
                                                         const std::wstring& length) {
    return AddLength(m_data.FixedRulerSetting.Groups, steelLevel, key, length);
}

void CQARNHandleRuleOfCalculation::SetRuleTextOfGroup3(std::uint32_t textID, const std::wstring& text) {
    // There is no result to return here, so an identifier without a field is passed over silently,
    // unlike in the other two groups.
    SetText(m_data.Group3, kTextsOfGroup3, textID, text);
}

bool CQARNHandleRuleOfCalculation::GetRuleTextOfGroup3(std::uint32_t textID, std::wstring& text) const {
    return GetText(m_data.Group3, kTextsOfGroup3, textID, text);
}

SQARNLengthOfFixedRuler* CQARNHandleRuleOfCalculation::GetLengthOfFixedRulerBySteelLevel(
    const std::wstring& steelLevel) const {
    // The search covers the groups inside the fixed ruler setting of this object, the ones that
    // AddLengthOfFixedRuler adds to.
    return GetGroup(m_data.FixedRulerSetting.Groups, steelLevel);
}

}  // namespace QARN::CalculationResource
