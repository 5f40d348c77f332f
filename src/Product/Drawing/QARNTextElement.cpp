/*
 * Holds a text with its insertion point and height. These are plain values, so CopyFrom assigns
 * them directly before the base class copies the shared part.
 */
#include <QARNModel/Product/Drawing/QARNTextElement.h>

#include "Product/Drawing/DrawingCopy.h"

namespace QARN::Product {

CQARNGeometryElement* CQARNTextElement::Clone() const {
    return CloneElement(*this);
}

void CQARNTextElement::CopyFrom(const CQARNGeometryElement* source) {
    const CQARNTextElement* const original = CopySourceFor(*this, source);
    if (!original) {
        return;
    }
    m_insertPoint = original->m_insertPoint;
    m_content = original->m_content;
    m_height = original->m_height;
    CQARNGeometryElement::CopyFrom(original);
}

}  // namespace QARN::Product
