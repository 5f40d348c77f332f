/*
 * Stores five texts and an owned list of formulas. AddFormula is the path that keeps variable
 * names unique. GetFormulas exposes the live vector and GetFormulaByVarName a stored record, so
 * changes made through either go past that check. FreeMyself deletes the object, which must come
 * from new.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Reinforcement/IQARNCustomReinforcementContent.h>

namespace QARN::ReinforcementResource {

class CQARNCustomReinforcementContent final : public IQARNCustomReinforcementContent {
public:
    void FreeMyself() override { delete this; }
    void SetText1(const std::wstring& text) override { m_text1 = text; }
    std::wstring& GetText1() override { return m_text1; }
    void SetText2(const std::wstring& text) override { m_text2 = text; }
    std::wstring& GetText2() override { return m_text2; }
    void SetText3(const std::wstring& text) override { m_text3 = text; }
    std::wstring& GetText3() override { return m_text3; }
    void SetText4(const std::wstring& text) override { m_text4 = text; }
    std::wstring& GetText4() override { return m_text4; }
    void SetText5(const std::wstring& text) override { m_text5 = text; }
    std::wstring& GetText5() override { return m_text5; }
    bool AddFormula(const std::wstring& varName, const std::wstring& firstText, const std::wstring& secondText,
                    bool flag) override;
    bool RemoveFormulaByVarName(const std::wstring& varName) override;
    void ClearFormulas() override { m_formulas.Clear(); }
    // Null for an empty or unknown name. The list still owns a record returned here, so the caller
    // must not delete it.
    SQARNReinforcementFormula* GetFormulaByVarName(const std::wstring& varName) const override;
    std::vector<SQARNReinforcementFormula*>& GetFormulas() override { return *m_formulas; }

private:
    std::wstring m_text1;
    std::wstring m_text2;
    std::wstring m_text3;
    std::wstring m_text4;
    std::wstring m_text5;
    Owning<std::vector<SQARNReinforcementFormula*>> m_formulas;
};

}  // namespace QARN::ReinforcementResource
