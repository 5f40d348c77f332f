/*
 * Gives a drawing element a geometry model as its content. Clone makes an element with a new id
 * and fills it through CopyFrom, which leaves the target untouched when CopySourceFor refuses the
 * source.
 */
#include <QARNModel/Product/Drawing/QARNBlockElement.h>

#include "Product/Drawing/DrawingCopy.h"
#include "Support/Owned.h"

namespace QARN::Product {

CQARNGeometryElement* CQARNBlockElement::Clone() const {
    return CloneElement(*this);
}

void CQARNBlockElement::CopyFrom(const CQARNGeometryElement* source) {
    const CQARNBlockElement* const original = CopySourceFor(*this, source);
    if (!original) {
        return;
    }
    m_model = CopyOf(original->GetBlockModel());
    CQARNGeometryElement::CopyFrom(original);
}

void CQARNBlockElement::SetBlockModel(CQARNGeometryModel* model) {
    Replace(m_model, model);
}

}  // namespace QARN::Product
