/*
 * Declares the handler for three separate pieces of state: an optional block of texts, a list of
 * modulus texts and the owned length groups. Each has its own setters and its own way of being
 * emptied, and none of them affects the others. The collections are also handed out by reference
 * for direct editing.
 */
#pragma once

#include <optional>

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/CalculationRule/IQARNHandleLengthOfCalcu.h>

namespace QARN::CalculationResource {

class CQARNHandleLengthOfCalcu final : public IQARNHandleLengthOfCalcu {
public:
    void FreeMyself() override { delete this; }
    void SetLengthOfCalcuTexts(const SQARNLengthOfCalcuTexts& texts) override { m_texts = texts; }
    // Until texts have been set, value_or gives the caller's own texts back, so defaults filled in
    // beforehand survive the call.
    void GetLengthOfCalcuTexts(SQARNLengthOfCalcuTexts& texts) const override { texts = m_texts.value_or(texts); }
    bool SetModulusValueOfSteel(const std::wstring& value) override;
    // Copies the list as it comes, without the tests for empty and repeated values that the method
    // for a single value makes.
    void SetModulusValuesOfSteel(const std::vector<std::wstring>& values) override { m_moduli = values; }
    bool RemoveModulusValueOfSteel(const std::wstring& value) override;
    // A plain clear is enough because the list holds strings by value, while the groups below are
    // held by pointer and are cleared through their wrapper.
    void ClearModulusValueOfSteel() override { m_moduli.clear(); }
    std::vector<std::wstring>& GetModulusValuesOfSteel() override { return m_moduli; }
    SQARNLengthOfFixedRuler* CreateLengthOfFixedRuler() const override { return new SQARNLengthOfFixedRuler; }
    SQARNValuePair* CreateValuePair() const override { return new SQARNValuePair; }
    bool AddLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key,
                               const std::wstring& length) override;
    bool AddLengthOfFixedRuler(SQARNLengthOfFixedRuler* group) override;
    SQARNLengthOfFixedRuler* GetLengthOfFixedRuler(const std::wstring& steelLevel) const override;
    bool GetConcreteLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key,
                                       std::wstring& length) const override;
    bool RemoveConcreteLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key) override;
    bool RemoveLengthOfFixedRuler(const std::wstring& steelLevel) override;
    void ClearLengthOfFixedRuler() override { m_groups.Clear(); }
    FixedRulerGroups& GetLengthOfFixedRulers() override { return *m_groups; }

private:
    // Empty until the first set, which keeps texts that were never set apart from texts that were
    // set but are blank.
    std::optional<SQARNLengthOfCalcuTexts> m_texts;
    std::vector<std::wstring> m_moduli;
    Owning<FixedRulerGroups> m_groups;
};

}  // namespace QARN::CalculationResource
