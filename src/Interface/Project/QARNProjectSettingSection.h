/*
 * Declares the holder of a project's settings, one Owned member per setting object plus an integer
 * mode. Objects are absent until a getter is called with create set, and the returned pointers
 * stay owned by the section. The floor setting can also be supplied or detached from outside.
 */
#pragma once

#include <QARNModel/Interface/Project/IQARNProjectSettingSection.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNProjectSettingSection final : public IQARNProjectSettingSection {
public:
    // Releases in the order set by ReleaseAllSettings, so the members are already empty when their
    // own destructors run.
    ~CQARNProjectSettingSection() override { ReleaseAllSettings(); }

    void FreeMyself() override { delete this; }
    ProjectInfoResource::IQARNHandleProjectSummary* GetProjectSummary(bool create) override;
    CalculationResource::IQARNHandleRuleOfCalculation* GetRuleOfCalculation(bool create) override;
    Product::IQARNHandleFloorSetting* GetFloorSetting(bool create) override;
    void SetFloorSetting(Product::IQARNHandleFloorSetting* setting) override;
    void DetachFloorSetting() override;
    CalculationResource::IQARNHandleMaterialProperty* GetMaterialProperty(bool create) override;
    CalculationResource::IQARNHandleGuJinSheZhi* GetGuJinSheZhi(bool create) override;
    SoftwareConfiguration::IQARNHandleBiaoGaoSheZhi* GetBiaoGaoSheZhi(bool create) override;
    CalculationResource::IQARNHandleMaoGuSheZhiValue* GetMaoGuSheZhiValue(bool create) override;
    CalculationResource::IQARNBaseMaoGuVal* GetBaseMaoGuVal(bool create) override;
    CalculationResource::IQARNProjectCalcuSetMgr* GetProjectCalcuSetMgr(bool create) override;
    CalculationResource::IQARNHandleDaJieSheZhi* GetDaJieSheZhi(bool create) override;
    CalculationResource::IQARNHandleLengthOfCalcu* GetLengthOfCalcu(bool create) override;
    CalculationResource::IQARNHandleCalcuQuantityMode* GetCalcuQuantityMode(bool create) override;
    Product::IQARNPrivatePropertyCenter* GetPrivatePropertyCenter(bool create) override;
    Product::IQARNCompanyLogo* GetCompanyLogo(bool create) override;
    // Does not touch m_mode, so a mode set before the call is still there after it.
    void ReleaseAllSettings() override;
    // Returns a reference to m_mode, so a caller who binds it sees later SetSettingMode calls;
    // copy the value to keep it.
    const int& GetSettingMode() const override { return m_mode; }
    // Stores whatever integer it is given, without a range check.
    void SetSettingMode(const int& mode) override { m_mode = mode; }

private:
    Owned<ProjectInfoResource::IQARNHandleProjectSummary> m_summary;
    Owned<CalculationResource::IQARNHandleRuleOfCalculation> m_rule;
    Owned<Product::IQARNHandleFloorSetting> m_floors;
    Owned<CalculationResource::IQARNHandleMaoGuSheZhiValue> m_maoGu;
    Owned<CalculationResource::IQARNBaseMaoGuVal> m_baseMaoGu;
    Owned<CalculationResource::IQARNHandleGuJinSheZhi> m_guJin;
    Owned<SoftwareConfiguration::IQARNHandleBiaoGaoSheZhi> m_biaoGao;
    Owned<CalculationResource::IQARNProjectCalcuSetMgr> m_calcuSettings;
    Owned<CalculationResource::IQARNHandleDaJieSheZhi> m_daJie;
    Owned<CalculationResource::IQARNHandleLengthOfCalcu> m_lengths;
    Owned<CalculationResource::IQARNHandleCalcuQuantityMode> m_quantityMode;
    Owned<Product::IQARNPrivatePropertyCenter> m_privateProperties;
    Owned<CalculationResource::IQARNHandleMaterialProperty> m_materialProperties;
    Owned<Product::IQARNCompanyLogo> m_logo;
    // A new section reports 3 until SetSettingMode changes it.
    int m_mode = 3;
};

}  // namespace QARN::Interface
