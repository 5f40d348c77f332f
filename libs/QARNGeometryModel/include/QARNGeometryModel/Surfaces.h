#pragma once

#include <cstdint>

#include <QARNGeometryModel/Primitives.h>

namespace QARN::GeometryPrimitiveResource {

enum class EQARNSurfaceType : std::uint32_t {
    Plane = 100,
};

class QARN_GEOMETRY_API CQARNSurface : public CQARNGeometryObject {
public:
    ~CQARNSurface() override;
    virtual EQARNSurfaceType GetSurfaceType() const = 0;
};

/// The plane that two axes span from an origin; the x-y plane by default.
class QARN_GEOMETRY_API CQARNPlane final : public CQARNSurface {
public:
    CQARNPlane() = default;
    CQARNPlane(const CQARNPosition& origin, const CQARNVector& uAxis, const CQARNVector& vAxis)
        : m_origin(origin), m_uAxis(uAxis), m_vAxis(vAxis) {}

    EQARNSurfaceType GetSurfaceType() const override;

    /// False, with the plane unchanged, when the transform would collapse it to a line or a point.
    bool TransformBy(const CQARNTransf& transform);

    const CQARNPosition& GetOrigin() const { return m_origin; }
    const CQARNVector& GetUAxis() const { return m_uAxis; }
    const CQARNVector& GetVAxis() const { return m_vAxis; }

private:
    CQARNPosition m_origin;
    CQARNVector m_uAxis{1, 0, 0};
    CQARNVector m_vAxis{0, 1, 0};
};

}  // namespace QARN::GeometryPrimitiveResource
