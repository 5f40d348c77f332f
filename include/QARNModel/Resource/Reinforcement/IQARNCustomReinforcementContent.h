#pragma once

#include <string>
#include <vector>

namespace QARN::ReinforcementResource {

struct SQARNReinforcementFormula {
    std::wstring VarName;
    std::wstring Text1;
    std::wstring Text2;
    bool Flag = false;
};

/// One content of a custom reinforcement: five texts, and formulas that it owns, at most one for each variable name.
/// An empty variable name is logged and refused.
class IQARNCustomReinforcementContent {
public:
    virtual void FreeMyself() = 0;
    virtual void SetText1(const std::wstring& text) = 0;
    virtual std::wstring& GetText1() = 0;
    virtual void SetText2(const std::wstring& text) = 0;
    virtual std::wstring& GetText2() = 0;
    virtual void SetText3(const std::wstring& text) = 0;
    virtual std::wstring& GetText3() = 0;
    virtual void SetText4(const std::wstring& text) = 0;
    virtual std::wstring& GetText4() = 0;
    virtual void SetText5(const std::wstring& text) = 0;
    virtual std::wstring& GetText5() = 0;

    /// False when the name is taken.
    virtual bool AddFormula(const std::wstring& varName, const std::wstring& firstText, const std::wstring& secondText,
                            bool flag) = 0;
    virtual bool RemoveFormulaByVarName(const std::wstring& varName) = 0;
    virtual void ClearFormulas() = 0;
    virtual SQARNReinforcementFormula* GetFormulaByVarName(const std::wstring& varName) const = 0;
    virtual std::vector<SQARNReinforcementFormula*>& GetFormulas() = 0;
    virtual ~IQARNCustomReinforcementContent() = default;
};

}  // namespace QARN::ReinforcementResource
