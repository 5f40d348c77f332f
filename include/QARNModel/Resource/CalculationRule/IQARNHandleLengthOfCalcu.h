#pragma once

#include <string>
#include <vector>

#include <QARNModel/Resource/CalculationRule/QARNLengthOfFixedRuler.h>
#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

struct SQARNLengthOfCalcuTexts {
    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
    std::wstring Text4{};
};

/// The length rules for rebar: four texts, the steel moduli, and the stock lengths by steel level, which it owns.
/// An empty modulus, steel level or key and a null group are logged and refused; a taken one gives false.
class IQARNHandleLengthOfCalcu {
public:
    virtual void FreeMyself() = 0;
    virtual void SetLengthOfCalcuTexts(const SQARNLengthOfCalcuTexts& texts) = 0;

    /// Leaves `texts` unchanged until they have been set.
    virtual void GetLengthOfCalcuTexts(SQARNLengthOfCalcuTexts& texts) const = 0;
    virtual bool SetModulusValueOfSteel(const std::wstring& value) = 0;

    /// Takes the list as it is, duplicates included.
    virtual void SetModulusValuesOfSteel(const std::vector<std::wstring>& values) = 0;
    virtual bool RemoveModulusValueOfSteel(const std::wstring& value) = 0;
    virtual void ClearModulusValueOfSteel() = 0;
    virtual std::vector<std::wstring>& GetModulusValuesOfSteel() = 0;

    /// A new group or pair, which is the caller's until it is added, or put into a group.
    virtual SQARNLengthOfFixedRuler* CreateLengthOfFixedRuler() const = 0;
    virtual SQARNValuePair* CreateValuePair() const = 0;

    /// Makes the group when it is missing.
    virtual bool AddLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key,
                                       const std::wstring& length) = 0;
    virtual bool AddLengthOfFixedRuler(SQARNLengthOfFixedRuler* group) = 0;
    virtual SQARNLengthOfFixedRuler* GetLengthOfFixedRuler(const std::wstring& steelLevel) const = 0;

    /// A miss leaves `length` unchanged.
    virtual bool GetConcreteLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key,
                                               std::wstring& length) const = 0;

    /// A group goes with its last length.
    virtual bool RemoveConcreteLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key) = 0;
    virtual bool RemoveLengthOfFixedRuler(const std::wstring& steelLevel) = 0;
    virtual void ClearLengthOfFixedRuler() = 0;
    virtual FixedRulerGroups& GetLengthOfFixedRulers() = 0;
    virtual ~IQARNHandleLengthOfCalcu() = default;
};

}  // namespace QARN::CalculationResource
