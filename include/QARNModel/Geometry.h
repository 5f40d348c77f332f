#pragma once

#include <QARNGeometryModel/QARNGeometryModel.h>

// The classes of the geometry library that the model's operations take and give.
namespace QARN {

using GeometryModelResource::CQARNGeometryModel;
using GeometryPrimitiveResource::CQARNCurve;
using GeometryPrimitiveResource::CQARNGeometryObject;
using GeometryPrimitiveResource::CQARNPosition;
using GeometryPrimitiveResource::CQARNScale;
using GeometryPrimitiveResource::CQARNSurface;
using GeometryPrimitiveResource::CQARNTransf;
using GeometryPrimitiveResource::CQARNVector;

}  // namespace QARN
