/*
 * Manages what drawing elements share: type, floor, parameters and transform. The CopyFrom of
 * derived elements calls the one here for that part.
 */
#include <QARNModel/Product/Drawing/QARNGeometryElement.h>

#include "Product/Parameter/QARNPropertyParameters.h"
#include "Support/Owned.h"

namespace QARN::Product {

IQARNPropertyParmeters* CQARNGeometryElement::GetPropertyParmetersPtr(bool bCreate) {
    return GetOrCreate<CQARNPropertyParameters>(m_parameters, bCreate);
}

CQARNTransf* CQARNGeometryElement::GetMatrixTransf(bool bCreate) {
    return GetOrCreate(m_transform, bCreate);
}

void CQARNGeometryElement::CopyFrom(const CQARNGeometryElement* source) {
    if (!source || source == this) {
        return;
    }
    SetElementType(source->GetElementType());
    SetFloorID(source->GetFloorID());
    AssignParameters(m_parameters, source->m_parameters.get());
    // A source without a transform removes the target's, so no old placement survives. Otherwise
    // the value is assigned, and GetMatrixTransf(true) first supplies an object where the target
    // has none.
    if (source->m_transform) {
        *GetMatrixTransf(true) = *source->m_transform;
    } else {
        m_transform.reset();
    }
}

}  // namespace QARN::Product
