/*
 * Hands out calculation results for steel bars, building and MEP from three owned slots. The
 * create flag lets a caller look for a result without making one, and ReleaseAllResults empties
 * the slots together.
 */
#include "Interface/Model/QARNResultOfCalculationSection.h"

#include "Resource/CalculationResult/QARNCalcuResultDataOfBuild.h"
#include "Resource/CalculationResult/QARNCalcuResultDataOfMEP.h"
#include "Resource/CalculationResult/QARNCalcuResultDataOfSteelBar.h"
#include "Support/Owned.h"

namespace QARN::Interface {

CalculationResource::IQARNCalcuResultDataOfSteelBar* CQARNResultOfCalculationSection::GetCalcuResultDataOfSteelBar(
    bool create) {
    return GetOrCreate<CalculationResource::CQARNCalcuResultDataOfSteelBar>(m_steelBars, create);
}

CalculationResource::IQARNCalcuResultDataOfBuild* CQARNResultOfCalculationSection::GetCalcuResultDataOfBuild(
    bool create) {
    return GetOrCreate<CalculationResource::CQARNCalcuResultDataOfBuild>(m_building, create);
}

CalculationResource::IQARNCalcuResultDataOfMEP* CQARNResultOfCalculationSection::GetCalcuResultDataOfMEP(bool create) {
    return GetOrCreate<CalculationResource::CQARNCalcuResultDataOfMEP>(m_services, create);
}

void CQARNResultOfCalculationSection::ReleaseAllResults() {
    // Pointers that the getters returned earlier must not be used after this. A later call with
    // create set can fill the slots again.
    m_steelBars.reset();
    m_building.reset();
    m_services.reset();
}

}  // namespace QARN::Interface
