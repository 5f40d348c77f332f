#pragma once

#include <QARNGeometryModel/Models.h>
#include <QzSerialize/DataStreams.h>

// Geometry as bytes. The pointer forms allow null; reading one overwrites the pointer, without freeing what it held,
// with an object that the caller owns.
//
// Each throws `QZ_SERIALIZE::stream_error` for bad bytes, for a class that is not this library's, and for geometry that
// nests deeper than `kDeepestNesting`. A read that throws leaves its argument as it was.
namespace QARN::GeometryPrimitiveResource {

/// The most objects on a path from the one given, through outlines and parts, to a line or an arc.
inline constexpr int kDeepestNesting = 64;

QARN_GEOMETRY_API void serialize_out(const CQARNPosition& position, QZ_SERIALIZE::DataOutput& out);
QARN_GEOMETRY_API void serialize_out(const CQARNPosition* position, QZ_SERIALIZE::DataOutput& out);
QARN_GEOMETRY_API void serialize_out(const CQARNTransf* transform, QZ_SERIALIZE::DataOutput& out);
QARN_GEOMETRY_API void serialize_out(const CQARNCurve* curve, QZ_SERIALIZE::DataOutput& out);

QARN_GEOMETRY_API void serialize_in(CQARNPosition& position, QZ_SERIALIZE::DataInput& in);
QARN_GEOMETRY_API void serialize_in(CQARNPosition*& position, QZ_SERIALIZE::DataInput& in);
QARN_GEOMETRY_API void serialize_in(CQARNTransf*& transform, QZ_SERIALIZE::DataInput& in);
QARN_GEOMETRY_API void serialize_in(CQARNCurve*& curve, QZ_SERIALIZE::DataInput& in);

}  // namespace QARN::GeometryPrimitiveResource

namespace QARN::GeometryModelResource {

QARN_GEOMETRY_API void serialize_out(const CQARNGeometryModel* model, QZ_SERIALIZE::DataOutput& out);
QARN_GEOMETRY_API void serialize_in(CQARNGeometryModel*& model, QZ_SERIALIZE::DataInput& in);

}  // namespace QARN::GeometryModelResource
