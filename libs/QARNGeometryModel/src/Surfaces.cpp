/*
 * Transforms a plane given by an origin and two axes, and refuses a transform that would flatten
 * it.
 */
#include <QARNGeometryModel/Surfaces.h>

namespace QARN::GeometryPrimitiveResource {
namespace {

CQARNVector Cross(const CQARNVector& a, const CQARNVector& b) {
    return {a.GetY() * b.GetZ() - a.GetZ() * b.GetY(), a.GetZ() * b.GetX() - a.GetX() * b.GetZ(),
            a.GetX() * b.GetY() - a.GetY() * b.GetX()};
}

}  // namespace

CQARNSurface::~CQARNSurface() = default;

EQARNSurfaceType CQARNPlane::GetSurfaceType() const {
    return EQARNSurfaceType::Plane;
}

bool CQARNPlane::TransformBy(const CQARNTransf& transform) {
    const CQARNPlane moved(transform.Apply(m_origin), transform.Apply(m_uAxis), transform.Apply(m_vAxis));
    // A zero cross product means that the axes are parallel or that one has vanished. Only the
    // copy has changed so far, so a refusal leaves the plane as it was.
    if (Cross(moved.m_uAxis, moved.m_vAxis) == CQARNVector()) {
        return false;
    }
    *this = moved;
    return true;
}

}  // namespace QARN::GeometryPrimitiveResource
