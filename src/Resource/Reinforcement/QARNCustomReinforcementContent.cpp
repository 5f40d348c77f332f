/*
 * Keeps formulas unique by variable name. AddFormula asks GetFormulaByVarName before it appends,
 * and adding, removing and finding each log and refuse an empty name.
 */
#include "Resource/Reinforcement/QARNCustomReinforcementContent.h"

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::ReinforcementResource {

bool CQARNCustomReinforcementContent::AddFormula(const std::wstring& varName, const std::wstring& firstText,
                                                 const std::wstring& secondText, bool flag) {
    // Needed before the lookup, which returns null for an empty name too and would let the formula
    // through as new.
    if (varName.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    // A repeated name leaves the stored formula unchanged; to replace it, remove it first.
    if (GetFormulaByVarName(varName)) {
        return false;
    }
    AppendNew(*m_formulas, SQARNReinforcementFormula{varName, firstText, secondText, flag});
    return true;
}

bool CQARNCustomReinforcementContent::RemoveFormulaByVarName(const std::wstring& varName) {
    if (varName.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_formulas, varName, &SQARNReinforcementFormula::VarName);
}

SQARNReinforcementFormula* CQARNCustomReinforcementContent::GetFormulaByVarName(const std::wstring& varName) const {
    if (varName.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return Find(*m_formulas, varName, &SQARNReinforcementFormula::VarName);
}

}  // namespace QARN::ReinforcementResource
