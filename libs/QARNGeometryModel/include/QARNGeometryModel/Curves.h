#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QARNGeometryModel/Primitives.h>

namespace QARN::GeometryPrimitiveResource {

enum class EQARNCurveType : std::uint32_t {
    Line = 80,
    Arc = 81,
    Composite = 86,
};

class QARN_GEOMETRY_API CQARNCurve : public CQARNGeometryObject {
public:
    ~CQARNCurve() override;
    virtual EQARNCurveType GetCurveType() const = 0;

    /// A deep copy, which the caller owns.
    virtual CQARNCurve* Clone() const = 0;
};

class QARN_GEOMETRY_API CQARNLine final : public CQARNCurve {
public:
    CQARNLine(const CQARNPosition& start, const CQARNPosition& end) : m_start(start), m_end(end) {}

    EQARNCurveType GetCurveType() const override { return EQARNCurveType::Line; }
    CQARNLine* Clone() const override;

    const CQARNPosition& GetStart() const { return m_start; }
    const CQARNPosition& GetEnd() const { return m_end; }

private:
    CQARNPosition m_start;
    CQARNPosition m_end;
};

/// A circular arc in plan. It runs counter-clockwise; the angles are radians from the x axis.
class QARN_GEOMETRY_API CQARNArc final : public CQARNCurve {
public:
    CQARNArc(const CQARNPosition& center, double radius, double startAngle, double endAngle)
        : m_center(center), m_radius(radius), m_startAngle(startAngle), m_endAngle(endAngle) {}

    EQARNCurveType GetCurveType() const override { return EQARNCurveType::Arc; }
    CQARNArc* Clone() const override;

    const CQARNPosition& GetCenter() const { return m_center; }
    double GetRadius() const { return m_radius; }
    double GetStartAngle() const { return m_startAngle; }
    double GetEndAngle() const { return m_endAngle; }

private:
    CQARNPosition m_center;
    double m_radius;
    double m_startAngle;
    double m_endAngle;
};

/// A sequence of curves, which it owns.
class QARN_GEOMETRY_API CQARNCompositeCurve final : public CQARNCurve {
public:
    CQARNCompositeCurve() = default;
    CQARNCompositeCurve(const CQARNCompositeCurve&) = delete;
    CQARNCompositeCurve& operator=(const CQARNCompositeCurve&) = delete;
    ~CQARNCompositeCurve() override;

    EQARNCurveType GetCurveType() const override { return EQARNCurveType::Composite; }
    CQARNCompositeCurve* Clone() const override;

    /// The parts in order, none of them null.
    virtual const std::vector<CQARNCurve*>* GetSubCurves() const { return &m_parts; }

    /// Appends a part. Null is ignored.
    void AddSubCurve(std::unique_ptr<CQARNCurve> part);

private:
    std::vector<CQARNCurve*> m_parts;
};

}  // namespace QARN::GeometryPrimitiveResource
