/*
 * Creates setting handlers and appends them to the project's list in two separate steps; creating
 * one does not add it.
 */
#include "Resource/Calculation/QARNProjectCalcuSetMgr.h"

#include "Resource/Calculation/QARNHandleCalcuSetting.h"
#include "Support/Containers.h"

namespace QARN::CalculationResource {

void CQARNProjectCalcuSetMgr::AddCalcuSetting(IQARNHandleCalcuSetting* setting) {
    AppendIfAny(*m_settings, setting);
}

IQARNHandleCalcuSetting* CQARNProjectCalcuSetMgr::CreateCalcuSetting() const {
    return new CQARNHandleCalcuSetting;
}

}  // namespace QARN::CalculationResource
