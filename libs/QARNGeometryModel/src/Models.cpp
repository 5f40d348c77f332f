/*
 * Copies an extruded body deeply: the outline is cloned first and held by a smart pointer until
 * the copy takes it.
 */
#include <QARNGeometryModel/Models.h>

namespace QARN::GeometryModelResource {

CQARNGeometryModel::~CQARNGeometryModel() = default;

CQARNExtrudedModel* CQARNExtrudedModel::Clone() const {
    std::unique_ptr<GeometryPrimitiveResource::CQARNCurve> outline(m_outline ? m_outline->Clone() : nullptr);
    return new CQARNExtrudedModel(std::move(outline), m_direction);
}

}  // namespace QARN::GeometryModelResource
