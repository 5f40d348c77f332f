/*
 * Applies affine transforms to points and vectors through one shared product, and hands out a
 * single factory object that lives in this library.
 */
#include <QARNGeometryModel/Primitives.h>

namespace QARN::GeometryPrimitiveResource {
namespace {

/// `weight` is 1 for a point, which moves with the translation, and 0 for a vector, which does not.
template <class T>
T Multiply(const CQARNTransf::Matrix& matrix, const T& value, double weight) {
    // With a translation by (5, 0, 0), the point (1, 2, 3) gives 1 + 0 + 0 + 5 * 1 = 6 for x, so
    // (6, 2, 3); a vector with the same coordinates stays (1, 2, 3).
    const auto times = [&](const auto& row) {
        return row[0] * value.GetX() + row[1] * value.GetY() + row[2] * value.GetZ() + row[3] * weight;
    };
    return {times(matrix[0]), times(matrix[1]), times(matrix[2])};
}

}  // namespace

CQARNGeometryObject::~CQARNGeometryObject() = default;

CQARNTransf CQARNTransf::Translation(const CQARNVector& offset) {
    return CQARNTransf(Matrix{{{1, 0, 0, offset.GetX()}, {0, 1, 0, offset.GetY()}, {0, 0, 1, offset.GetZ()}}});
}

CQARNPosition CQARNTransf::Apply(const CQARNPosition& point) const {
    return Multiply(m_matrix, point, 1);
}

CQARNVector CQARNTransf::Apply(const CQARNVector& vector) const {
    return Multiply(m_matrix, vector, 0);
}

CQARNPrimitiveObjFac* CQARNPrimitiveObjFac::GetInstance() {
    static CQARNPrimitiveObjFac instance;
    return &instance;
}

CQARNPosition* CQARNPrimitiveObjFac::OnCreatePosition() const {
    return new CQARNPosition;
}

}  // namespace QARN::GeometryPrimitiveResource
