/*
 * Edits a list of modulus texts and a set of length groups, each group identified by its steel
 * level and holding key and length pairs. Single edits are checked for empty arguments first,
 * except where the work is passed straight to a shared helper. Removing the last length of a group
 * also removes the group, so the two removal methods work together.
 */
#include "Resource/CalculationRule/QARNHandleLengthOfCalcu.h"

#include "QARNModel/Refusal.h"
#include "Resource/CalculationRule/ValuePairs.h"
#include "Support/Containers.h"

namespace QARN::CalculationResource {

bool CQARNHandleLengthOfCalcu::SetModulusValueOfSteel(const std::wstring& value) {
    if (value.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    // Empty texts were refused above, and a value already in the list is not added a second time.
    return AppendUnique(m_moduli, value);
}

bool CQARNHandleLengthOfCalcu::RemoveModulusValueOfSteel(const std::wstring& value) {
    if (value.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return EraseFirst(m_moduli, value);
}

bool CQARNHandleLengthOfCalcu::AddLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key,
                                                     const std::wstring& length) {
    // No check is made here: the texts go to AddLength as they are, together with the groups to
    // work on.
    return AddLength(*m_groups, steelLevel, key, length);
}

bool CQARNHandleLengthOfCalcu::AddLengthOfFixedRuler(SQARNLengthOfFixedRuler* group) {
    // The steel level is the key by which a group is found and removed, so a group without one is
    // refused.
    if (!group || group->SteelLevel.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return AppendUnlessKeyTaken(*m_groups, group, &SQARNLengthOfFixedRuler::SteelLevel);
}

SQARNLengthOfFixedRuler* CQARNHandleLengthOfCalcu::GetLengthOfFixedRuler(const std::wstring& steelLevel) const {
    return GetGroup(*m_groups, steelLevel);
}

bool CQARNHandleLengthOfCalcu::GetConcreteLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key,
                                                             std::wstring& length) const {
    if (steelLevel.empty() || key.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    const SQARNLengthOfFixedRuler* const group = GetGroup(*m_groups, steelLevel);
    // The group test comes first because GetGroup yields null for an unknown steel level.
    return group && GetPairValue(group->Lengths, key, length);
}

bool CQARNHandleLengthOfCalcu::RemoveConcreteLengthOfFixedRuler(const std::wstring& steelLevel,
                                                                const std::wstring& key) {
    if (steelLevel.empty() || key.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    SQARNLengthOfFixedRuler* const group = GetGroup(*m_groups, steelLevel);
    if (!group || !Remove(group->Lengths, key, &SQARNValuePair::Name)) {
        return false;
    }
    // The pair is gone at this point. With lengths a and b, removing a leaves b and returns true
    // at once; removing b then empties the group, which is removed as well and decides the result.
    return !group->Lengths.empty() || RemoveLengthOfFixedRuler(group->SteelLevel);
}

bool CQARNHandleLengthOfCalcu::RemoveLengthOfFixedRuler(const std::wstring& steelLevel) {
    if (steelLevel.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_groups, steelLevel, &SQARNLengthOfFixedRuler::SteelLevel);
}

}  // namespace QARN::CalculationResource
