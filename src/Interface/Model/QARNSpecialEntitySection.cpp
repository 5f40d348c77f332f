/*
 * Creates, finds and removes special entities held in one map by identifier. The kind picks the
 * class to build: point, curve, surface or solid.
 */
#include "Interface/Model/QARNSpecialEntitySection.h"

#include "Product/Entity/QARNSpecialEntities.h"
#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::Interface {

Product::CQARNSpecialEntity* CQARNSpecialEntitySection::AddSpecialEntity(const std::wstring& id,
                                                                         const std::wstring& secondID,
                                                                         Product::EQARNSpecialEntityType kind,
                                                                         int entityType) {
    // One bad argument is enough for a refusal: "E1" with an empty second identifier is logged and
    // gives null, and the map stays unchanged.
    if (id.empty() || secondID.empty() || kind == Product::EQARNSpecialEntityType::None ||
        entityType == kInvalidEntityType) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    // A taken identifier gives null without a log entry. The check must precede the switch, since
    // the stored entity may be of another class than the one asked for.
    if (m_entities->contains(id)) {
        return nullptr;
    }
    switch (kind) {
    case Product::EQARNSpecialEntityType::Point:
        // The identifier is passed twice, first as the map key and then as the entity's own
        // identifier.
        return &FindOrCreate<Product::CQARNSpecialPointEntity>(*m_entities, id, id, secondID, entityType);
    case Product::EQARNSpecialEntityType::Curve:
        return &FindOrCreate<Product::CQARNSpecialCurveEntity>(*m_entities, id, id, secondID, entityType);
    case Product::EQARNSpecialEntityType::Surface:
        return &FindOrCreate<Product::CQARNSpecialSurfaceEntity>(*m_entities, id, id, secondID, entityType);
    case Product::EQARNSpecialEntityType::Solid:
        return &FindOrCreate<Product::CQARNSpecial3DEntity>(*m_entities, id, id, secondID, entityType);
    // None was refused above, so this case is not reached. A value outside the enumeration matches
    // no case and also ends in the null return.
    case Product::EQARNSpecialEntityType::None:
        break;
    }
    return nullptr;
}

Product::CQARNSpecialEntity* CQARNSpecialEntitySection::GetSpecialEntity(const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return Find(*m_entities, id);
}

bool CQARNSpecialEntitySection::RemoveSpecialEntity(const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_entities, id);
}

bool CQARNSpecialEntitySection::IsExistSpecialEntity(const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return m_entities->contains(id);
}

}  // namespace QARN::Interface
