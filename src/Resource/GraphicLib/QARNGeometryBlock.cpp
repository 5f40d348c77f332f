/*
 * Stores a block's 2D curve and 3D model, plus one value for each parameter type.
 */
#include <QARNModel/Resource/GraphicLib/QARNGeometryBlock.h>

#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::GraphicLibResource {

void CQARNGeometryBlock::FreeMyself() {
    delete this;
}

void CQARNGeometryBlock::SetBlock2dData(CQARNCurve* curve) {
    ReplaceAndHandBack(m_curve, curve);
}

void CQARNGeometryBlock::SetBlock3dData(CQARNGeometryModel* model) {
    ReplaceAndHandBack(m_model, model);
}

void CQARNGeometryBlock::SetBlockParameter(Product::EQARNParameterType type, const _SQARNValue& value) {
    // Setting a type again overwrites its value, where a plain insert would keep the old one.
    m_parameters.insert_or_assign(type, value);
}

bool CQARNGeometryBlock::GetBlockParameter(Product::EQARNParameterType type, _SQARNValue& value) const {
    const _SQARNValue* const found = Find(m_parameters, type);
    // Written even when the type is absent, so the caller's earlier content is lost and the result
    // alone tells whether it was found.
    value = OrEmpty(found);
    return found != nullptr;
}

}  // namespace QARN::GraphicLibResource
