#pragma once

#include <array>

#include <QARNGeometryModel/Export.h>

namespace QARN::GeometryPrimitiveResource {

/// The root of all polymorphic geometry, through which an owner deletes an object whose class it need not know.
class QARN_GEOMETRY_API CQARNGeometryObject {
public:
    virtual ~CQARNGeometryObject();

protected:
    CQARNGeometryObject() = default;
    CQARNGeometryObject(const CQARNGeometryObject&) = default;
    CQARNGeometryObject& operator=(const CQARNGeometryObject&) = default;
};

/// Three coordinates. `Self` keeps points, vectors and scales from passing for one another.
template <class Self>
class Coordinates {
public:
    constexpr Coordinates() = default;
    constexpr Coordinates(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

    void SetX(double x) { m_x = x; }
    void SetY(double y) { m_y = y; }
    void SetZ(double z) { m_z = z; }
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetZ() const { return m_z; }

    void SetXYZ(double x, double y, double z) { *this = {x, y, z}; }
    void SetXYZ(const double xyz[3]) { SetXYZ(xyz[0], xyz[1], xyz[2]); }
    void GetXYZ(double xyz[3]) const { GetXYZ(xyz[0], xyz[1], xyz[2]); }
    void GetXYZ(double& x, double& y, double& z) const {
        x = m_x;
        y = m_y;
        z = m_z;
    }

    bool operator==(const Coordinates&) const = default;

private:
    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
};

/// A point; the origin by default.
class CQARNPosition final : public Coordinates<CQARNPosition> {
public:
    using Coordinates::Coordinates;
};

/// A direction with a length; zero by default.
class CQARNVector final : public Coordinates<CQARNVector> {
public:
    using Coordinates::Coordinates;
};

/// A factor for each axis; 1 by default.
class CQARNScale final : public Coordinates<CQARNScale> {
public:
    using Coordinates::Coordinates;
    constexpr CQARNScale() : Coordinates(1, 1, 1) {}
};

/// An affine transform; the identity by default.
class QARN_GEOMETRY_API CQARNTransf final {
public:
    /// One row for each coordinate of the result: the factors of x, y and z, then the translation.
    using Matrix = std::array<std::array<double, 4>, 3>;

    CQARNTransf() = default;
    explicit CQARNTransf(const Matrix& matrix) : m_matrix(matrix) {}
    static CQARNTransf Translation(const CQARNVector& offset);

    const Matrix& GetMatrix() const { return m_matrix; }
    CQARNPosition Apply(const CQARNPosition& point) const;
    CQARNVector Apply(const CQARNVector& vector) const;

    bool operator==(const CQARNTransf&) const = default;

private:
    Matrix m_matrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
};

class QARN_GEOMETRY_API CQARNPrimitiveObjFac final {
public:
    static CQARNPrimitiveObjFac* GetInstance();

    /// A new point at the origin, which the caller owns.
    CQARNPosition* OnCreatePosition() const;

private:
    CQARNPrimitiveObjFac() = default;
};

}  // namespace QARN::GeometryPrimitiveResource
