/*
 * Empties the nine result lists; a list added to the class needs its own Clear call here.
 */
#include "Resource/CalculationResult/QARNCalcuResultDataOfMEP.h"

namespace QARN::CalculationResource {

void CQARNCalcuResultDataOfMEP::ClearAllResults() {
    m_list0.Clear();
    m_list1.Clear();
    m_list2.Clear();
    m_list3.Clear();
    m_list4.Clear();
    m_list5.Clear();
    m_list6.Clear();
    m_list7.Clear();
    m_list8.Clear();
}

}  // namespace QARN::CalculationResource
