#pragma once

#include <memory>
#include <utility>

#include <QARNGeometryModel/Curves.h>

namespace QARN::GeometryModelResource {

/// A body in three dimensions.
class QARN_GEOMETRY_API CQARNGeometryModel : public GeometryPrimitiveResource::CQARNGeometryObject {
public:
    ~CQARNGeometryModel() override;

    /// A deep copy, which the caller owns.
    virtual CQARNGeometryModel* Clone() const = 0;
};

/// The body that an outline sweeps when it is moved along a vector.
class QARN_GEOMETRY_API CQARNExtrudedModel final : public CQARNGeometryModel {
public:
    CQARNExtrudedModel(std::unique_ptr<GeometryPrimitiveResource::CQARNCurve> outline,
                       const GeometryPrimitiveResource::CQARNVector& direction)
        : m_outline(std::move(outline)), m_direction(direction) {}

    CQARNExtrudedModel* Clone() const override;

    const GeometryPrimitiveResource::CQARNCurve* GetOutline() const { return m_outline.get(); }
    const GeometryPrimitiveResource::CQARNVector& GetDirection() const { return m_direction; }

private:
    std::unique_ptr<GeometryPrimitiveResource::CQARNCurve> m_outline;
    GeometryPrimitiveResource::CQARNVector m_direction;
};

}  // namespace QARN::GeometryModelResource
