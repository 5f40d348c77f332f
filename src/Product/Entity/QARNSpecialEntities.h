/*
 * Implements the special entities, one class for each kind of geometry: point, curve, surface and
 * solid. Each passes its fixed kind to the base class and overrides just the accessors that fit
 * its content. The point is held by value, the other contents through an owning pointer.
 */
#pragma once

#include <string>

#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Entity/QARNSpecialEntity.h>

#include "Support/Owned.h"

namespace QARN::Product {

class CQARNSpecialPointEntity final : public CQARNSpecialEntity {
public:
    CQARNSpecialPointEntity(const std::wstring& id, const std::wstring& secondID, int entityType)
        : CQARNSpecialEntity(id, secondID, EQARNSpecialEntityType::Point, entityType) {}

    // The object deletes itself, so it must have been created with new and must not be touched
    // after this call. The same holds for the classes below.
    void FreeMyself() override { delete this; }

    // The forms with three numbers go through these two.
    using CQARNSpecialEntity::GetPosition;
    using CQARNSpecialEntity::SetPosition;
    // Both overrides copy the value, so the entity never shares a position object with its caller.
    void SetPosition(const CQARNPosition& position) override { m_position = position; }
    void GetPosition(CQARNPosition& position) const override { position = m_position; }

private:
    CQARNPosition m_position;
};

class CQARNSpecialCurveEntity final : public CQARNSpecialEntity {
public:
    CQARNSpecialCurveEntity(const std::wstring& id, const std::wstring& secondID, int entityType)
        : CQARNSpecialEntity(id, secondID, EQARNSpecialEntityType::Curve, entityType) {}

    void FreeMyself() override { delete this; }
    // Null is refused before Replace runs: the result is false and the curve already held stays.
    bool SetCurve(CQARNCurve* curve) override { return curve && Replace(m_curve, curve); }
    // Lends the pointer; the entity remains the owner.
    CQARNCurve* GetCurve() const override { return m_curve.get(); }

private:
    Owned<CQARNCurve> m_curve;
};

class CQARNSpecialSurfaceEntity final : public CQARNSpecialEntity {
public:
    CQARNSpecialSurfaceEntity(const std::wstring& id, const std::wstring& secondID, int entityType)
        : CQARNSpecialEntity(id, secondID, EQARNSpecialEntityType::Surface, entityType) {}

    void FreeMyself() override { delete this; }
    // As with the curve, null yields false and cannot be used to clear the surface.
    bool SetSurface(CQARNSurface* surface) override { return surface && Replace(m_surface, surface); }
    CQARNSurface* GetSurface() const override { return m_surface.get(); }

private:
    Owned<CQARNSurface> m_surface;
};

class CQARNSpecial3DEntity final : public CQARNSpecialEntity {
public:
    CQARNSpecial3DEntity(const std::wstring& id, const std::wstring& secondID, int entityType)
        : CQARNSpecialEntity(id, secondID, EQARNSpecialEntityType::Solid, entityType) {}

    void FreeMyself() override { delete this; }
    // Null yields false here too, and the solid already held stays in place.
    bool SetSolid(CQARNGeometryModel* solid) override { return solid && Replace(m_solid, solid); }
    CQARNGeometryModel* GetSolid() const override { return m_solid.get(); }

private:
    Owned<CQARNGeometryModel> m_solid;
};

}  // namespace QARN::Product
