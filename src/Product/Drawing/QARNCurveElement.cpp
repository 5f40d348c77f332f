/*
 * Gives a drawing element a curve as its content. CopyFrom replaces the curve first and then has
 * the base class copy type, floor, parameters and transform; Clone runs through the same path.
 */
#include <QARNModel/Product/Drawing/QARNCurveElement.h>

#include "Product/Drawing/DrawingCopy.h"
#include "Support/Owned.h"

namespace QARN::Product {

CQARNGeometryElement* CQARNCurveElement::Clone() const {
    return CloneElement(*this);
}

void CQARNCurveElement::CopyFrom(const CQARNGeometryElement* source) {
    const CQARNCurveElement* const original = CopySourceFor(*this, source);
    if (!original) {
        return;
    }
    m_curve = CopyOf(original->GetCurve());
    CQARNGeometryElement::CopyFrom(original);
}

void CQARNCurveElement::SetCurve(CQARNCurve* curve) {
    Replace(m_curve, curve);
}

}  // namespace QARN::Product
