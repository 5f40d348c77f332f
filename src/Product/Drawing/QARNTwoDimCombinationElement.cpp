/*
 * Groups points, curves and texts into one drawing element. The lists are reached through pointers
 * that are not tested, so they must exist for the element's whole life.
 */
#include <QARNModel/Product/Drawing/QARNTwoDimCombinationElement.h>

#include "Product/Drawing/DrawingCopy.h"
#include "Support/Containers.h"

namespace QARN::Product {

CQARNGeometryElement* CQARNTwoDimCombinationElement::Clone() const {
    return CloneElement(*this);
}

void CQARNTwoDimCombinationElement::CopyFrom(const CQARNGeometryElement* source) {
    const CQARNTwoDimCombinationElement* const original = CopySourceFor(*this, source);
    if (!original) {
        return;
    }
    // CopySourceFor has already ruled out copying an element onto itself, so no list is rebuilt
    // from its own entries here.
    AssignCopies(*m_points, *original->m_points);
    AssignCopies(*m_curves, *original->m_curves);
    AssignCopies(*m_texts, *original->m_texts);
    CQARNGeometryElement::CopyFrom(original);
}

// The caller's pointers go in as they are; only CopyFrom works with copies.
void CQARNTwoDimCombinationElement::SetPointVec(const std::vector<CQARNPosition*>& points) {
    ReplaceEntries(*m_points, points);
}

void CQARNTwoDimCombinationElement::SetCurveVec(const std::vector<CQARNCurve*>& curves) {
    ReplaceEntries(*m_curves, curves);
}

void CQARNTwoDimCombinationElement::SetTextVec(const std::vector<CQARNTextElement*>& texts) {
    ReplaceEntries(*m_texts, texts);
}

}  // namespace QARN::Product
