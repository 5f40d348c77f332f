/*
 * Frees what the geometry descriptions hold through raw pointers. Each destructor releases the
 * members of its own class only.
 */
#include <QARNModel/Product/Geometry/QARNGeometryInfos.h>

namespace QARN::GeometryPropertyResource {

SQARNSingleWellGeoParam::~SQARNSingleWellGeoParam() {
    Free(curve);
}

SQARNCompGeometryInfos::~SQARNCompGeometryInfos() {
    Free(vector);
}

SQARNLinearGeoInfo::~SQARNLinearGeoInfo() {
    Free(curves);
}

SQARNFacetGeoInfo::~SQARNFacetGeoInfo() {
    Free(surface);
}

// The inherited vector is missing here on purpose: the base destructor runs after this one and
// frees it, so naming it here would free it twice.
SQARNBlockyGeoInfo::~SQARNBlockyGeoInfo() {
    Free(scale, vector2, curves);
}

SQARNNewBeamGeoInfos::~SQARNNewBeamGeoInfos() {
    Free(items);
}

SQARNRaftBoardGeoInfos::~SQARNRaftBoardGeoInfos() {
    Free(items);
}

SQARNCustomWellGeoInfos::~SQARNCustomWellGeoInfos() {
    Free(wells);
}

SQARNEarthworkGeoInfos::~SQARNEarthworkGeoInfos() {
    Free(itemLists);
}

SQARNMEPLeadContainerGeoInfos::~SQARNMEPLeadContainerGeoInfos() = default;

}  // namespace QARN::GeometryPropertyResource
