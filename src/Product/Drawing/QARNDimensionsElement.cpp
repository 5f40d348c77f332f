/*
 * Holds a dimension as points, curves and a text element. CopyFrom works from copies of the
 * source's parts, whereas the setters pass on the caller's own pointers.
 */
#include <QARNModel/Product/Drawing/QARNDimensionsElement.h>

#include "Product/Drawing/DrawingCopy.h"
#include "Support/Containers.h"
#include "Support/Owned.h"

namespace QARN::Product {

CQARNGeometryElement* CQARNDimensionsElement::Clone() const {
    return CloneElement(*this);
}

void CQARNDimensionsElement::CopyFrom(const CQARNGeometryElement* source) {
    const CQARNDimensionsElement* const original = CopySourceFor(*this, source);
    if (!original) {
        return;
    }
    AssignCopies(*m_points, *original->m_points);
    AssignCopies(*m_curves, *original->m_curves);
    CQARNGeometryElement::CopyFrom(original);
    // When both sides have a text, the target's object is kept and only filled anew, so a pointer
    // to it stays good. Otherwise the held text gives way to what CopyOf returns.
    if (m_text && original->m_text) {
        m_text->CopyFrom(original->m_text.get());
    } else {
        m_text = CopyOf(original->GetDimensionText());
    }
}

void CQARNDimensionsElement::SetDimensionPoint(const std::vector<CQARNPosition*>& points) {
    ReplaceEntries(*m_points, points);
}

void CQARNDimensionsElement::SetDimensionCurve(const std::vector<CQARNCurve*>& curves) {
    ReplaceEntries(*m_curves, curves);
}

void CQARNDimensionsElement::SetDimensionText(CQARNTextElement* text) {
    ReplaceAndHandBack(m_text, text);
}

}  // namespace QARN::Product
