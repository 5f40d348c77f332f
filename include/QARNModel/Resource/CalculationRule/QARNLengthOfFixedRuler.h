#pragma once

#include <string>
#include <vector>

#include <QARNModel/Ownership.h>
#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

/// The stock lengths of one steel level, as pairs of a key and a length. The group owns its pairs.
struct SQARNLengthOfFixedRuler : NonCopyable {
    ~SQARNLengthOfFixedRuler() { Free(Lengths); }

    std::wstring SteelLevel;
    std::vector<SQARNValuePair*> Lengths;
};

using FixedRulerGroups = std::vector<SQARNLengthOfFixedRuler*>;

}  // namespace QARN::CalculationResource
