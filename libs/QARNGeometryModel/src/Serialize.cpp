/*
 * Turns geometry into bytes and back. The pointer forms start with a tag that names the class or
 * null, and the fields follow without names or lengths, so each reader must take them in exactly
 * the order its writer used. Curves go through a recursive pair of functions that pass their depth
 * down, and an extruded model puts its outline through the same pair. Readers finish reading
 * before they assign to the caller's argument, which is how a throw leaves it unchanged.
 */
#include <QARNGeometryModel/Serialize.h>

namespace QARN {
namespace {

using namespace GeometryPrimitiveResource;
using QZ_SERIALIZE::DataInput;
using QZ_SERIALIZE::DataOutput;
using QZ_SERIALIZE::stream_error;

/// What an object in pointer form starts with. Stored buffers hold these values.
enum class Tag : std::uint32_t {
    Null = 0,
    Position = 1,
    Transf = 2,
    // The three curve tags equal the values of `EQARNCurveType`, but nothing ties them together: a
    // change to that enumeration does not change the bytes.
    Line = 80,
    Arc = 81,
    Composite = 86,
    Extruded = 120,
};

void WriteTag(Tag tag, DataOutput& out) {
    out.stream().write_var_uint32(static_cast<std::uint32_t>(tag));
}

/// Writes `tag`, or the null form for a null object. True when the object's fields are to follow.
bool WriteTagOrNull(const void* object, Tag tag, DataOutput& out) {
    WriteTag(object ? tag : Tag::Null, out);
    return object != nullptr;
}

/// False for the null form, true for the expected tag.
bool ReadTagOrNull(Tag expected, DataInput& in) {
    // Any number converts to `Tag` because its underlying type is fixed; one that matches no
    // enumerator ends in the throw below.
    const Tag tag{in.stream().read_var_uint32()};
    if (tag != Tag::Null && tag != expected) {
        throw stream_error("the geometry is of the wrong class");
    }
    return tag == expected;
}

void CheckDepth(int depth) {
    // The outermost object has depth 1, so depth 64 passes and 65 throws. This bounds the
    // recursion, whose depth is otherwise set by the input when reading.
    if (depth > kDeepestNesting) {
        throw stream_error("the geometry nests too deep");
    }
}

template <class T>
void WriteXYZ(const Coordinates<T>& value, DataOutput& out) {
    out.write_double(value.GetX());
    out.write_double(value.GetY());
    out.write_double(value.GetZ());
}

// Here and below, braces make the arguments be read in their order.
template <class T>
T ReadXYZ(DataInput& in) {
    return T{in.read_double(), in.read_double(), in.read_double()};
}

void WriteCurve(const CQARNCurve* curve, int depth, DataOutput& out) {
    if (!curve) {
        // Null is handled before the depth check, so it never counts as a level.
        WriteTag(Tag::Null, out);
        return;
    }
    CheckDepth(depth);
    if (const auto* line = dynamic_cast<const CQARNLine*>(curve)) {
        WriteTag(Tag::Line, out);
        WriteXYZ(line->GetStart(), out);
        WriteXYZ(line->GetEnd(), out);
    } else if (const auto* arc = dynamic_cast<const CQARNArc*>(curve)) {
        WriteTag(Tag::Arc, out);
        WriteXYZ(arc->GetCenter(), out);
        out.write_double(arc->GetRadius());
        out.write_double(arc->GetStartAngle());
        out.write_double(arc->GetEndAngle());
    } else if (const auto* composite = dynamic_cast<const CQARNCompositeCurve*>(curve)) {
        WriteTag(Tag::Composite, out);
        out.stream().write_var_uint64(composite->GetSubCurves()->size());
        for (const CQARNCurve* const part : *composite->GetSubCurves()) {
            // Each part is one level below its composite: in a composite at depth 1, a line has
            // depth 2. If a part throws, the bytes before it have already gone to `out`.
            WriteCurve(part, depth + 1, out);
        }
    } else {
        throw stream_error("the curve's class has no byte form");
    }
}

std::unique_ptr<CQARNCurve> ReadCurve(int depth, DataInput& in) {
    const Tag tag{in.stream().read_var_uint32()};
    if (tag == Tag::Null) {
        return nullptr;
    }
    CheckDepth(depth);
    if (tag == Tag::Line) {
        // The braced temporary fixes the order, start before end. Reads passed straight to
        // `make_unique` would be function arguments, whose order the language leaves open.
        return std::make_unique<CQARNLine>(CQARNLine{ReadXYZ<CQARNPosition>(in), ReadXYZ<CQARNPosition>(in)});
    }
    if (tag == Tag::Arc) {
        return std::make_unique<CQARNArc>(
            CQARNArc{ReadXYZ<CQARNPosition>(in), in.read_double(), in.read_double(), in.read_double()});
    }
    if (tag != Tag::Composite) {
        throw stream_error("the geometry is no curve");
    }
    auto composite = std::make_unique<CQARNCompositeCurve>();
    for (std::uint32_t count = in.read_count(1); count != 0; --count) {
        auto part = ReadCurve(depth + 1, in);
        // `AddSubCurve` ignores null, so without this check the curve would silently have fewer
        // parts than its count says.
        if (!part) {
            throw stream_error("a composite curve has a null part");
        }
        // The composite owns the part from here on, so a throw while a later part is read frees
        // those already added.
        composite->AddSubCurve(std::move(part));
    }
    return composite;
}

}  // namespace

void GeometryPrimitiveResource::serialize_out(const CQARNPosition& position, DataOutput& out) {
    WriteXYZ(position, out);
}

void GeometryPrimitiveResource::serialize_in(CQARNPosition& position, DataInput& in) {
    position = ReadXYZ<CQARNPosition>(in);
}

void GeometryPrimitiveResource::serialize_out(const CQARNPosition* position, DataOutput& out) {
    if (WriteTagOrNull(position, Tag::Position, out)) {
        WriteXYZ(*position, out);
    }
}

void GeometryPrimitiveResource::serialize_in(CQARNPosition*& position, DataInput& in) {
    position = ReadTagOrNull(Tag::Position, in) ? new CQARNPosition(ReadXYZ<CQARNPosition>(in)) : nullptr;
}

void GeometryPrimitiveResource::serialize_out(const CQARNTransf* transform, DataOutput& out) {
    if (WriteTagOrNull(transform, Tag::Transf, out)) {
        for (const auto& row : transform->GetMatrix()) {
            for (const double factor : row) {
                out.write_double(factor);
            }
        }
    }
}

void GeometryPrimitiveResource::serialize_in(CQARNTransf*& transform, DataInput& in) {
    if (!ReadTagOrNull(Tag::Transf, in)) {
        transform = nullptr;
        return;
    }
    // All twelve factors are read into a local first, row by row as written. The transform is
    // allocated only afterwards, so a failed read leaves nothing to free.
    CQARNTransf::Matrix matrix{};
    for (auto& row : matrix) {
        for (double& factor : row) {
            factor = in.read_double();
        }
    }
    transform = new CQARNTransf(matrix);
}

void GeometryPrimitiveResource::serialize_out(const CQARNCurve* curve, DataOutput& out) {
    WriteCurve(curve, 1, out);
}

void GeometryPrimitiveResource::serialize_in(CQARNCurve*& curve, DataInput& in) {
    // The smart pointer gives up the curve only after the whole tree has been read; from then on
    // the caller must delete it.
    curve = ReadCurve(1, in).release();
}

void GeometryModelResource::serialize_out(const CQARNGeometryModel* model, DataOutput& out) {
    // The cast gives null both for a null model and for another class. The check below tells them
    // apart: null goes on to be written as the null form, while another class throws before any
    // byte is written.
    const auto* const extruded = dynamic_cast<const CQARNExtrudedModel*>(model);
    if (model && !extruded) {
        throw stream_error("the model's class has no byte form");
    }
    if (WriteTagOrNull(extruded, Tag::Extruded, out)) {
        // The model itself takes level 1, so its outline starts at 2 and has 63 levels left. A
        // null outline is written as the null form.
        WriteCurve(extruded->GetOutline(), 2, out);
        WriteXYZ(extruded->GetDirection(), out);
    }
}

void GeometryModelResource::serialize_in(CQARNGeometryModel*& model, DataInput& in) {
    if (!ReadTagOrNull(Tag::Extruded, in)) {
        model = nullptr;
        return;
    }
    // The outline may be null here, unlike a part of a composite. Its smart pointer frees it if
    // reading the direction throws.
    auto outline = ReadCurve(2, in);
    const auto direction = ReadXYZ<CQARNVector>(in);
    model = new CQARNExtrudedModel(std::move(outline), direction);
}

}  // namespace QARN
