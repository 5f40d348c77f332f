/*
 * Holds the geometry of a component: a description whose class follows from the property's kind, a
 * model and a transform. The description is made on first demand by MakeDescription.
 * GetGeometryCurves reads the curves out of it, and Clone copies it field by field through
 * CopyDescription.
 */
#include <QARNModel/Product/Geometry/QARNGeometryProperty.h>

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Owned.h"

namespace QARN::Product {
namespace {

// The kind alone decides the class, and the unchecked casts in CopyAs rely on that. None, like a
// number outside the enumeration, yields null.
Owned<GeometryPropertyResource::SQARNCompGeometryInfos> MakeDescription(EQARNGeometryPropertyType kind) {
    switch (kind) {
    case EQARNGeometryPropertyType::Linear:
        return MakeOwned<GeometryPropertyResource::SQARNLinearGeoInfo>();
    case EQARNGeometryPropertyType::Blocky:
        return MakeOwned<GeometryPropertyResource::SQARNBlockyGeoInfo>();
    case EQARNGeometryPropertyType::Facet:
        return MakeOwned<GeometryPropertyResource::SQARNFacetGeoInfo>();
    case EQARNGeometryPropertyType::NewBeam:
        return MakeOwned<GeometryPropertyResource::SQARNNewBeamGeoInfos>();
    case EQARNGeometryPropertyType::RaftBoard:
        return MakeOwned<GeometryPropertyResource::SQARNRaftBoardGeoInfos>();
    case EQARNGeometryPropertyType::CustomWell:
        return MakeOwned<GeometryPropertyResource::SQARNCustomWellGeoInfos>();
    case EQARNGeometryPropertyType::Earthwork:
        return MakeOwned<GeometryPropertyResource::SQARNEarthworkGeoInfos>();
    case EQARNGeometryPropertyType::MEPLeadContainer:
        return MakeOwned<GeometryPropertyResource::SQARNMEPLeadContainerGeoInfos>();
    case EQARNGeometryPropertyType::None:
        break;
    }
    return nullptr;
}

// Appends a simple curve itself and a composite curve as its parts. Only one level is opened: a
// part that is itself composite is appended as it is. Null adds nothing.
void Collect(CQARNCurve* curve, std::vector<CQARNCurve*>& curves) {
    if (!curve) {
        return;
    }
    if (curve->GetCurveType() != GeometryPrimitiveResource::EQARNCurveType::Composite) {
        curves.push_back(curve);
    } else if (const auto* composite = dynamic_cast<GeometryPrimitiveResource::CQARNCompositeCurve*>(curve)) {
        curves.insert(curves.end(), composite->GetSubCurves()->begin(), composite->GetSubCurves()->end());
    }
}

/// Two indices of a curve map, of which one counts only while the other is absent.
struct Alternatives {
    // The index whose mere presence in the map rules out the other, even if its curve is null.
    int Preferred;
    // The index that is skipped while Preferred is present.
    int Superseded;
};

// Collects the curves of a map in the map's order. With Preferred 3 and Superseded 2, a map with
// the indices 1, 2 and 3 gives the curves of 1 and 3, while one with 1 and 2 gives both.
void Collect(const GeometryPropertyResource::CurveMap& map, Alternatives alternatives,
             std::vector<CQARNCurve*>& curves) {
    for (const auto& [index, curve] : map) {
        if (index != alternatives.Superseded || !map.contains(alternatives.Preferred)) {
            Collect(curve, curves);
        }
    }
}

void CopyFields(const GeometryPropertyResource::SQARNLinearGeoInfo& source,
                GeometryPropertyResource::SQARNLinearGeoInfo& target) {
    InsertCopies(target.curves, source.curves);
}

void CopyFields(const GeometryPropertyResource::SQARNBlockyGeoInfo& source,
                GeometryPropertyResource::SQARNBlockyGeoInfo& target) {
    target.position = source.position;
    // The target holds raw pointers, so release passes ownership on to it; its destructor frees
    // them.
    target.scale = CopyOf(source.scale).release();
    target.vector2 = CopyOf(source.vector2).release();
    InsertCopies(target.curves, source.curves);
}

void CopyFields(const GeometryPropertyResource::SQARNFacetGeoInfo& source,
                GeometryPropertyResource::SQARNFacetGeoInfo& target) {
    InsertCopies(target.curves, source.curves);
    // Only a plane reaches CopyOf; for a surface of another class the cast gives null.
    target.surface = CopyOf(dynamic_cast<const GeometryPrimitiveResource::CQARNPlane*>(source.surface)).release();
}

// Brings both sides to their real class before CopyFields is chosen by overload. The casts are not
// checked, so both descriptions must have been made for the kind that selected Description.
template <class Description>
void CopyAs(const GeometryPropertyResource::SQARNCompGeometryInfos& source,
            GeometryPropertyResource::SQARNCompGeometryInfos& target) {
    CopyFields(static_cast<const Description&>(source), static_cast<Description&>(target));
}

/// Fills a new description of the source's kind.
void CopyDescription(EQARNGeometryPropertyType kind, const GeometryPropertyResource::SQARNCompGeometryInfos& source,
                     GeometryPropertyResource::SQARNCompGeometryInfos& target) {
    // The target must be fresh, as it is in Clone: its raw pointers are overwritten below without
    // being freed.
    target.flag = source.flag;
    target.value = source.value;
    target.vector = CopyOf(source.vector).release();
    if (kind == EQARNGeometryPropertyType::Linear) {
        CopyAs<GeometryPropertyResource::SQARNLinearGeoInfo>(source, target);
    } else if (kind == EQARNGeometryPropertyType::Blocky) {
        CopyAs<GeometryPropertyResource::SQARNBlockyGeoInfo>(source, target);
    } else if (kind == EQARNGeometryPropertyType::Facet) {
        CopyAs<GeometryPropertyResource::SQARNFacetGeoInfo>(source, target);
    }
}

}  // namespace

void CQARNGeometryProperty::FreeMyself() {
    delete this;
}

// Returns a new item that the property does not keep. The caller owns it until it is placed in the
// items of a description, whose destructor frees them.
GeometryPropertyResource::SQARNNewBeamItem* CQARNGeometryProperty::OnCreateNewBeamItem() const {
    return new GeometryPropertyResource::SQARNNewBeamItem;
}

GeometryPropertyResource::SQARNRaftBoardItem* CQARNGeometryProperty::OnCreateRaftBoardItem() const {
    return new GeometryPropertyResource::SQARNRaftBoardItem;
}

GeometryPropertyResource::SQARNSingleWellGeoParam* CQARNGeometryProperty::OnCreateSingleWellGeoParam() const {
    return new GeometryPropertyResource::SQARNSingleWellGeoParam;
}

GeometryPropertyResource::SQARNEarthworkItem* CQARNGeometryProperty::OnCreateEarthworkItem() const {
    return new GeometryPropertyResource::SQARNEarthworkItem;
}

GeometryPropertyResource::SQARNCompGeometryInfos* CQARNGeometryProperty::GetGeometryInfos(bool bCreate) {
    // With kind None nothing can be made, so the result stays null even when bCreate is true.
    if (!m_geometryInfos && bCreate) {
        m_geometryInfos = MakeDescription(m_kind);
    }
    return m_geometryInfos.get();
}

bool CQARNGeometryProperty::SetGeometryModel(CQARNGeometryModel* model) {
    // Null is logged and refused, so this call cannot remove the model already held.
    if (!model) {
        LogRefusal(Refusal::NullPointer);
        return false;
    }
    return Replace(m_model, model);
}

// Lists the curves without passing on ownership: the pointers still belong to the description or
// to a composite curve in it. They must not be freed, nor used after it is gone.
void CQARNGeometryProperty::GetGeometryCurves(std::vector<CQARNCurve*>& curves) const {
    // Cleared before anything else, so the caller gets an empty list, not old entries, when there
    // is no description. The casts below simply give null in that case.
    curves.clear();
    const GeometryPropertyResource::SQARNCompGeometryInfos* const description = m_geometryInfos.get();
    if (const auto* linear = dynamic_cast<const GeometryPropertyResource::SQARNLinearGeoInfo*>(description)) {
        // Here index 3 displaces index 2. For the blocky description below it is the other way
        // round: with 2 and 3 both present, the curve at 2 is taken.
        Collect(linear->curves, {.Preferred = 3, .Superseded = 2}, curves);
    } else if (const auto* blocky = dynamic_cast<const GeometryPropertyResource::SQARNBlockyGeoInfo*>(description)) {
        Collect(blocky->curves, {.Preferred = 2, .Superseded = 3}, curves);
    } else if (const auto* custom =
                   dynamic_cast<const GeometryPropertyResource::SQARNCustomWellGeoInfos*>(description)) {
        for (const auto* well : custom->wells) {
            // A null well is passed on as a null curve, which Collect skips.
            Collect(well ? well->curve : nullptr, curves);
        }
    }
}

CQARNTransf* CQARNGeometryProperty::GetMatrixTransf(bool bCreate) {
    return GetOrCreate(m_transform, bCreate);
}

CQARNGeometryProperty* CQARNGeometryProperty::Clone() const {
    auto clone = MakeOwned<CQARNGeometryProperty>(m_kind);
    if (m_geometryInfos) {
        // GetGeometryInfos(true) cannot return null here: this property has a description, so its
        // kind is one that MakeDescription can serve, and the clone has the same kind.
        CopyDescription(m_kind, *m_geometryInfos, *clone->GetGeometryInfos(true));
    }
    clone->m_model = CopyOf(m_model.get());
    clone->m_transform = CopyOf(m_transform.get());
    // Until this point the clone is held by an owner, so an exception while copying does not leak
    // it. From here on the caller must free it.
    return clone.release();
}

CQARNGeometryProperty::~CQARNGeometryProperty() = default;

}  // namespace QARN::Product
