#pragma once

#include <QARNModel/Product/Parameter/IQARNPrivatePropertyCenter.h>
#include <QARNModel/Product/Setting/IQARNCompanyLogo.h>
#include <QARNModel/Product/Setting/IQARNHandleFloorSetting.h>
#include <QARNModel/Resource/Calculation/IQARNProjectCalcuSetMgr.h>
#include <QARNModel/Resource/CalculationRule/IQARNBaseMaoGuVal.h>
#include <QARNModel/Resource/CalculationRule/IQARNHandleCalcuQuantityMode.h>
#include <QARNModel/Resource/CalculationRule/IQARNHandleDaJieSheZhi.h>
#include <QARNModel/Resource/CalculationRule/IQARNHandleGuJinSheZhi.h>
#include <QARNModel/Resource/CalculationRule/IQARNHandleLengthOfCalcu.h>
#include <QARNModel/Resource/CalculationRule/IQARNHandleMaoGuSheZhiValue.h>
#include <QARNModel/Resource/CalculationRule/IQARNHandleRuleOfCalculation.h>
#include <QARNModel/Resource/Material/IQARNHandleMaterialProperty.h>
#include <QARNModel/Resource/ProjectInfo/IQARNHandleProjectSummary.h>
#include <QARNModel/SoftwareConfiguration/IQARNHandleBiaoGaoSheZhi.h>

namespace QARN::Interface {

/// The project-wide settings, which the section owns. A getter makes a missing one when `create` is set, and else gives
/// null for it. Nothing here logs.
class IQARNProjectSettingSection {
public:
    virtual void FreeMyself() = 0;
    virtual ProjectInfoResource::IQARNHandleProjectSummary* GetProjectSummary(bool create) = 0;
    virtual CalculationResource::IQARNHandleRuleOfCalculation* GetRuleOfCalculation(bool create) = 0;
    virtual Product::IQARNHandleFloorSetting* GetFloorSetting(bool create) = 0;

    /// Takes `setting`, which may be null, and frees another one held.
    virtual void SetFloorSetting(Product::IQARNHandleFloorSetting* setting) = 0;

    /// The floor setting passes to the caller.
    virtual void DetachFloorSetting() = 0;
    virtual CalculationResource::IQARNHandleMaterialProperty* GetMaterialProperty(bool create) = 0;
    virtual CalculationResource::IQARNHandleGuJinSheZhi* GetGuJinSheZhi(bool create) = 0;
    virtual SoftwareConfiguration::IQARNHandleBiaoGaoSheZhi* GetBiaoGaoSheZhi(bool create) = 0;
    virtual CalculationResource::IQARNHandleMaoGuSheZhiValue* GetMaoGuSheZhiValue(bool create) = 0;
    virtual CalculationResource::IQARNBaseMaoGuVal* GetBaseMaoGuVal(bool create) = 0;
    virtual CalculationResource::IQARNProjectCalcuSetMgr* GetProjectCalcuSetMgr(bool create) = 0;
    virtual CalculationResource::IQARNHandleDaJieSheZhi* GetDaJieSheZhi(bool create) = 0;
    virtual CalculationResource::IQARNHandleLengthOfCalcu* GetLengthOfCalcu(bool create) = 0;
    virtual CalculationResource::IQARNHandleCalcuQuantityMode* GetCalcuQuantityMode(bool create) = 0;

    /// The private properties of the project-wide settings, which `ReleaseAllSettings` frees. The project's own are
    /// another centre: the one of `IQARNProjectObject::GetPrivatePropertyCenter`.
    virtual Product::IQARNPrivatePropertyCenter* GetPrivatePropertyCenter(bool create) = 0;
    virtual Product::IQARNCompanyLogo* GetCompanyLogo(bool create) = 0;

    /// The setting mode stays.
    virtual void ReleaseAllSettings() = 0;

    /// The mode starts at 3.
    virtual const int& GetSettingMode() const = 0;
    virtual void SetSettingMode(const int& mode) = 0;
    virtual ~IQARNProjectSettingSection() = default;
};

}  // namespace QARN::Interface
