#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>

namespace QARN::GeometryPropertyResource {

// The descriptions of a component's geometry. The host fills their fields; each record owns all that its pointers,
// lists and maps point at, and null is allowed everywhere.

using CurveMap = std::map<int, CQARNCurve*>;

struct SQARNNewBeamItem : NonCopyable {
    ~SQARNNewBeamItem() { Free(object); }

    std::uint32_t code = 0;
    CQARNPosition point;
    double value1 = 0;
    double value2 = 0;
    CQARNGeometryObject* object = nullptr;
};

struct SQARNRaftBoardItem {
    double value1 = 0;
    double value2 = 0;
    bool flag = false;
    double value3 = 0;
    double value4 = 0;
};

struct SQARNEarthworkItem {
    double value1 = 0;
    double value2 = 0;
    double value3 = 0;
    double value4 = 0;
    double value5 = 0;
    double value6 = 0;
};

struct QARN_API SQARNSingleWellGeoParam : NonCopyable {
    virtual ~SQARNSingleWellGeoParam();

    CQARNCurve* curve = nullptr;
    std::vector<double> list1;
    std::vector<std::vector<double>> lists;
    std::vector<double> list2;
    double value = 0;
};

/// What all descriptions have. The geometry property's kind tells which record to cast it to.
struct QARN_API SQARNCompGeometryInfos : NonCopyable {
    virtual ~SQARNCompGeometryInfos();

    CQARNVector* vector = nullptr;
    double value = 0;
    bool flag = false;
};

struct QARN_API SQARNLinearGeoInfo : SQARNCompGeometryInfos {
    ~SQARNLinearGeoInfo() override;

    CurveMap curves;
};

struct QARN_API SQARNFacetGeoInfo : SQARNLinearGeoInfo {
    ~SQARNFacetGeoInfo() override;

    CQARNSurface* surface = nullptr;
};

struct QARN_API SQARNBlockyGeoInfo : SQARNCompGeometryInfos {
    ~SQARNBlockyGeoInfo() override;

    CQARNPosition position;
    CQARNScale* scale = nullptr;
    CQARNVector* vector2 = nullptr;
    double extra1 = 0;
    double extra2 = 0;
    CurveMap curves;
};

struct QARN_API SQARNNewBeamGeoInfos : SQARNLinearGeoInfo {
    ~SQARNNewBeamGeoInfos() override;

    std::vector<SQARNNewBeamItem*> items;
};

struct QARN_API SQARNRaftBoardGeoInfos : SQARNFacetGeoInfo {
    ~SQARNRaftBoardGeoInfos() override;

    std::vector<SQARNRaftBoardItem*> items;
};

struct QARN_API SQARNCustomWellGeoInfos : SQARNCompGeometryInfos {
    ~SQARNCustomWellGeoInfos() override;

    std::vector<SQARNSingleWellGeoParam*> wells;
};

struct QARN_API SQARNEarthworkGeoInfos : SQARNFacetGeoInfo {
    ~SQARNEarthworkGeoInfos() override;

    std::map<int, std::vector<SQARNEarthworkItem*>> itemLists;
};

struct QARN_API SQARNMEPLeadContainerGeoInfos : SQARNLinearGeoInfo {
    ~SQARNMEPLeadContainerGeoInfos() override;

    CQARNPosition position;
};

}  // namespace QARN::GeometryPropertyResource
