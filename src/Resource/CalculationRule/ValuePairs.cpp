/*
 * Keeps name-value pairs unique by name and files lengths as such pairs under a group chosen by
 * steel level. AddLength goes through AddPair, so a taken name is refused inside a group just as
 * in a plain list.
 */
#include "Resource/CalculationRule/ValuePairs.h"

#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::CalculationResource {

bool AddPair(std::vector<SQARNValuePair*>& pairs, const std::wstring& name, const std::wstring& value) {
    if (Find(pairs, name, &SQARNValuePair::Name)) {
        return false;
    }
    AppendNew(pairs, SQARNValuePair{name, value});
    return true;
}

bool GetPairValue(const std::vector<SQARNValuePair*>& pairs, const std::wstring& name, std::wstring& value) {
    const SQARNValuePair* const pair = Find(pairs, name, &SQARNValuePair::Name);
    // The null pointer marks an absent name, which keeps it distinct from a pair that is present
    // with an empty value.
    return CopyOut(pair ? &pair->Value : nullptr, value);
}

bool AddLength(FixedRulerGroups& groups, const std::wstring& steelLevel, const std::wstring& key,
               const std::wstring& length, CallSite site) {
    // Checked before FindOrAppend, so a refused call leaves no new group behind.
    if (steelLevel.empty() || key.empty()) {
        LogRefusal(Refusal::Invalid, site);
        return false;
    }
    // A taken key gives false without a log entry here: adding "A" with "10" and then "A" with
    // "20" keeps "10".
    return AddPair(FindOrAppend(groups, steelLevel, &SQARNLengthOfFixedRuler::SteelLevel).Lengths, key, length);
}

SQARNLengthOfFixedRuler* GetGroup(const FixedRulerGroups& groups, const std::wstring& steelLevel, CallSite site) {
    if (steelLevel.empty()) {
        LogRefusal(Refusal::EmptyID, site);
        return nullptr;
    }
    return Find(groups, steelLevel, &SQARNLengthOfFixedRuler::SteelLevel);
}

}  // namespace QARN::CalculationResource
