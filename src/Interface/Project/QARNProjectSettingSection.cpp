/*
 * Hands out the project's setting objects, each built on request through GetOrCreate and held in
 * its own Owned member. The floor setting differs from the rest: a caller can also swap it for
 * another object or detach it. ReleaseAllSettings drops all the objects and leaves the setting
 * mode as it is. After that, getters called with create set begin again with new objects.
 */
#include "Interface/Project/QARNProjectSettingSection.h"

#include "Product/Parameter/QARNPrivatePropertyCenter.h"
#include "Product/Setting/QARNCompanyLogo.h"
#include "Product/Setting/QARNHandleFloorSetting.h"
#include "Resource/Calculation/QARNProjectCalcuSetMgr.h"
#include "Resource/CalculationRule/QARNBaseMaoGuVal.h"
#include "Resource/CalculationRule/QARNHandleCalcuQuantityMode.h"
#include "Resource/CalculationRule/QARNHandleDaJieSheZhi.h"
#include "Resource/CalculationRule/QARNHandleGuJinSheZhi.h"
#include "Resource/CalculationRule/QARNHandleLengthOfCalcu.h"
#include "Resource/CalculationRule/QARNHandleMaoGuSheZhiValue.h"
#include "Resource/CalculationRule/QARNHandleRuleOfCalculation.h"
#include "Resource/Material/QARNHandleMaterialProperty.h"
#include "Resource/ProjectInfo/QARNHandleProjectSummary.h"
#include "SoftwareConfiguration/QARNHandleBiaoGaoSheZhi.h"
#include "Support/Owned.h"

namespace QARN::Interface {

ProjectInfoResource::IQARNHandleProjectSummary* CQARNProjectSettingSection::GetProjectSummary(bool create) {
    // The concrete class appears in the template argument while the return type is the interface,
    // so callers do not depend on the implementation header. The other getters follow the same
    // form.
    return GetOrCreate<ProjectInfoResource::CQARNHandleProjectSummary>(m_summary, create);
}

CalculationResource::IQARNHandleRuleOfCalculation* CQARNProjectSettingSection::GetRuleOfCalculation(bool create) {
    return GetOrCreate<CalculationResource::CQARNHandleRuleOfCalculation>(m_rule, create);
}

Product::IQARNHandleFloorSetting* CQARNProjectSettingSection::GetFloorSetting(bool create) {
    return GetOrCreate<Product::CQARNHandleFloorSetting>(m_floors, create);
}

void CQARNProjectSettingSection::SetFloorSetting(Product::IQARNHandleFloorSetting* setting) {
    // The member takes the given object in place of its current one, so a pointer got earlier from
    // GetFloorSetting must be fetched again.
    Replace(m_floors, setting);
}

void CQARNProjectSettingSection::DetachFloorSetting() {
    // Leaves m_floors empty, and a later GetFloorSetting(true) then builds a new setting. The
    // pointer handed back is not passed on to the caller, so one who means to keep the old object
    // must get it from GetFloorSetting before this call.
    ReplaceAndHandBack(m_floors, nullptr);
}

CalculationResource::IQARNHandleMaterialProperty* CQARNProjectSettingSection::GetMaterialProperty(bool create) {
    return GetOrCreate<CalculationResource::CQARNHandleMaterialProperty>(m_materialProperties, create);
}

CalculationResource::IQARNHandleGuJinSheZhi* CQARNProjectSettingSection::GetGuJinSheZhi(bool create) {
    return GetOrCreate<CalculationResource::CQARNHandleGuJinSheZhi>(m_guJin, create);
}

SoftwareConfiguration::IQARNHandleBiaoGaoSheZhi* CQARNProjectSettingSection::GetBiaoGaoSheZhi(bool create) {
    return GetOrCreate<SoftwareConfiguration::CQARNHandleBiaoGaoSheZhi>(m_biaoGao, create);
}

CalculationResource::IQARNHandleMaoGuSheZhiValue* CQARNProjectSettingSection::GetMaoGuSheZhiValue(bool create) {
    return GetOrCreate<CalculationResource::CQARNHandleMaoGuSheZhiValue>(m_maoGu, create);
}

CalculationResource::IQARNBaseMaoGuVal* CQARNProjectSettingSection::GetBaseMaoGuVal(bool create) {
    return GetOrCreate<CalculationResource::CQARNBaseMaoGuVal>(m_baseMaoGu, create);
}

CalculationResource::IQARNProjectCalcuSetMgr* CQARNProjectSettingSection::GetProjectCalcuSetMgr(bool create) {
    return GetOrCreate<CalculationResource::CQARNProjectCalcuSetMgr>(m_calcuSettings, create);
}

CalculationResource::IQARNHandleDaJieSheZhi* CQARNProjectSettingSection::GetDaJieSheZhi(bool create) {
    return GetOrCreate<CalculationResource::CQARNHandleDaJieSheZhi>(m_daJie, create);
}

CalculationResource::IQARNHandleLengthOfCalcu* CQARNProjectSettingSection::GetLengthOfCalcu(bool create) {
    return GetOrCreate<CalculationResource::CQARNHandleLengthOfCalcu>(m_lengths, create);
}

CalculationResource::IQARNHandleCalcuQuantityMode* CQARNProjectSettingSection::GetCalcuQuantityMode(bool create) {
    return GetOrCreate<CalculationResource::CQARNHandleCalcuQuantityMode>(m_quantityMode, create);
}

Product::IQARNPrivatePropertyCenter* CQARNProjectSettingSection::GetPrivatePropertyCenter(bool create) {
    // This centre belongs to the settings; the project object keeps another one in its own member
    // of the same name.
    return GetOrCreate<Product::CQARNPrivatePropertyCenter>(m_privateProperties, create);
}

Product::IQARNCompanyLogo* CQARNProjectSettingSection::GetCompanyLogo(bool create) {
    return GetOrCreate<Product::CQARNCompanyLogo>(m_logo, create);
}

void CQARNProjectSettingSection::ReleaseAllSettings() {
    // The resets follow the declaration order in the header, whereas plain member destruction
    // would run the other way round. A setting added to the class needs a line here, or it would
    // survive this call.
    m_summary.reset();
    m_rule.reset();
    m_floors.reset();
    m_maoGu.reset();
    m_baseMaoGu.reset();
    m_guJin.reset();
    m_biaoGao.reset();
    m_calcuSettings.reset();
    m_daJie.reset();
    m_lengths.reset();
    m_quantityMode.reset();
    m_privateProperties.reset();
    m_materialProperties.reset();
    m_logo.reset();
}

}  // namespace QARN::Interface
