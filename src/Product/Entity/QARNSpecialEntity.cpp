/*
 * Turns the array and three-number forms of a position into calls of the other forms, so that a
 * derived class need only deal with CQARNPosition.
 */
#include <QARNModel/Product/Entity/QARNSpecialEntity.h>

namespace QARN::Product {

CQARNSpecialEntity::CQARNSpecialEntity(const std::wstring& id, const std::wstring& secondID,
                                       EQARNSpecialEntityType kind, int entityType)
    : m_id(id), m_secondID(secondID), m_kind(kind), m_entityType(entityType) {}

// Null is ignored; otherwise the array must hold at least three numbers.
void CQARNSpecialEntity::SetPosition(const double* xyz) {
    if (xyz) {
        SetPosition(xyz[0], xyz[1], xyz[2]);
    }
}

void CQARNSpecialEntity::GetPosition(double* xyz) const {
    if (xyz) {
        GetPosition(xyz[0], xyz[1], xyz[2]);
    }
}

void CQARNSpecialEntity::GetPosition(double& x, double& y, double& z) const {
    CQARNPosition position;
    // The derived class's override supplies the position, which is then split into its
    // coordinates.
    GetPosition(position);
    position.GetXYZ(x, y, z);
}

}  // namespace QARN::Product
