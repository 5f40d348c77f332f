/*
 * Empties the five result lists, leaving the object itself ready for new items.
 */
#include "Resource/CalculationResult/QARNCalcuResultDataOfSteelBar.h"

namespace QARN::CalculationResource {

void CQARNCalcuResultDataOfSteelBar::ClearAllResults() {
    m_list0.Clear();
    m_list1.Clear();
    m_list2.Clear();
    m_list3.Clear();
    m_list4.Clear();
}

}  // namespace QARN::CalculationResource
