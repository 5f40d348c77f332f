/*
 * Fills in one axis entity with a name and its flag, a curve, points and references, where a null
 * curve leaves the present one in place.
 */
#include <QARNModel/Product/AxisGrid/QARNAssistAxisEntity.h>

#include "Support/Containers.h"
#include "Support/Owned.h"

namespace QARN::Product {

void CQARNAssistAxisEntity::SetName(const std::wstring& name, bool flag) {
    m_name = name;
    m_nameFlag = flag;
}

void CQARNAssistAxisEntity::SetCurve(CQARNGeometryObject* curve) {
    if (curve) {
        Replace(m_curve, curve);
    }
}

void CQARNAssistAxisEntity::AddPoint(double x, double y, double z) {
    AppendNew(*m_points, x, y, z);
}

// An object that is already in the list is not added again.
void CQARNAssistAxisEntity::AddReference(CQARNGeometryObject* object) {
    AppendUnique(*m_references, object);
}

}  // namespace QARN::Product
