#pragma once

#include <string>
#include <vector>

#include <QARNModel/Resource/CalculationRule/QARNLengthOfFixedRuler.h>
#include <QARNModel/Values.h>

#include "QARNModel/Refusal.h"

namespace QARN::CalculationResource {

// Lists of owned name-value pairs, and the fixed-ruler groups that are made of them.

/// False when the name is taken: a value is never replaced.
bool AddPair(std::vector<SQARNValuePair*>& pairs, const std::wstring& name, const std::wstring& value);

/// False, with `value` unchanged, when the name is absent.
bool GetPairValue(const std::vector<SQARNValuePair*>& pairs, const std::wstring& name, std::wstring& value);

/// Makes the group when it is missing. An empty steel level or key is logged and refused.
bool AddLength(FixedRulerGroups& groups, const std::wstring& steelLevel, const std::wstring& key,
               const std::wstring& length, CallSite site = CallSite::Here());

/// An empty steel level is logged and refused.
SQARNLengthOfFixedRuler* GetGroup(const FixedRulerGroups& groups, const std::wstring& steelLevel,
                                  CallSite site = CallSite::Here());

}  // namespace QARN::CalculationResource
