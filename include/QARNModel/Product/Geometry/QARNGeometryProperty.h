#pragma once

#include <cstdint>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Geometry/QARNGeometryInfos.h>

namespace QARN::Product {

/// Which record describes a geometry. Any other value has none.
enum class EQARNGeometryPropertyType : std::uint32_t {
    Linear = 0,             ///< `SQARNLinearGeoInfo`
    Blocky = 1,             ///< `SQARNBlockyGeoInfo`
    Facet = 2,              ///< `SQARNFacetGeoInfo`
    NewBeam = 20,           ///< `SQARNNewBeamGeoInfos`
    RaftBoard = 21,         ///< `SQARNRaftBoardGeoInfos`
    CustomWell = 22,        ///< `SQARNCustomWellGeoInfos`
    Earthwork = 23,         ///< `SQARNEarthworkGeoInfos`
    MEPLeadContainer = 90,  ///< `SQARNMEPLeadContainerGeoInfos`
    None = 2147483647,
};

/// The geometry of a component or template: a description of a fixed kind, a 3D model and a transform, all owned.
class QARN_API CQARNGeometryProperty final {
public:
    explicit CQARNGeometryProperty(EQARNGeometryPropertyType kind) : m_kind(kind) {}

    virtual void FreeMyself();

    /// New items, which are the caller's until they are put into a description's list.
    virtual GeometryPropertyResource::SQARNNewBeamItem* OnCreateNewBeamItem() const;
    virtual GeometryPropertyResource::SQARNRaftBoardItem* OnCreateRaftBoardItem() const;
    virtual GeometryPropertyResource::SQARNSingleWellGeoParam* OnCreateSingleWellGeoParam() const;
    virtual GeometryPropertyResource::SQARNEarthworkItem* OnCreateEarthworkItem() const;

    /// Null even with `bCreate` when the kind has no description.
    virtual GeometryPropertyResource::SQARNCompGeometryInfos* GetGeometryInfos(bool bCreate);

    /// Takes `model` and frees the one held. False for the one held and, logged, for null.
    virtual bool SetGeometryModel(CQARNGeometryModel* model);
    virtual CQARNGeometryModel* GetGeometryModel() const { return m_model.get(); }
    virtual void ReleaseGeometryModel() { m_model.reset(); }

    /// Replaces `curves` by the description's curves, which it keeps; a composite curve gives its parts.
    /// Where both index 2 and 3 are present, a blocky description gives only 2 and the others only 3.
    virtual void GetGeometryCurves(std::vector<CQARNCurve*>& curves) const;
    virtual CQARNTransf* GetMatrixTransf(bool bCreate);

    /// A new property, which the caller owns, with the model, the transform and the description's common fields.
    /// Only linear, blocky and facet descriptions carry more: all but `extra1`, `extra2` and a surface that is no
    /// plane.
    virtual CQARNGeometryProperty* Clone() const;

private:
    ~CQARNGeometryProperty();

    EQARNGeometryPropertyType m_kind;

    // Released from the last to the first.
    Owned<CQARNTransf> m_transform;
    Owned<GeometryPropertyResource::SQARNCompGeometryInfos> m_geometryInfos;
    Owned<CQARNGeometryModel> m_model;
};

}  // namespace QARN::Product
