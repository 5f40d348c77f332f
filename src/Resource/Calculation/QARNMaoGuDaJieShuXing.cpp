/*
 * Copies the four flags and eight values from another object through its getters. The attribute is
 * not among them, so the target keeps its own.
 */
#include "Resource/Calculation/QARNMaoGuDaJieShuXing.h"

namespace QARN::CalculationResource {

void CQARNMaoGuDaJieShuXing::CopyFrom(const IQARNMaoGuDaJieShuXing* other) {
    // Null changes nothing; it does not reset the fields.
    if (!other) {
        return;
    }
    m_flag1 = other->GetFlag1();
    m_value1 = other->GetValue1();
    m_value2 = other->GetValue2();
    m_value3 = other->GetValue3();
    m_value4 = other->GetValue4();
    m_flag2 = other->GetFlag2();
    m_value5 = other->GetValue5();
    m_value6 = other->GetValue6();
    m_value7 = other->GetValue7();
    m_value8 = other->GetValue8();
    m_flag3 = other->GetFlag3();
    m_flag4 = other->GetFlag4();
}

}  // namespace QARN::CalculationResource
