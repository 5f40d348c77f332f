#pragma once

#include <typeinfo>

#include "Product/Drawing/ByteFormat/ByteFormat.h"
#include "Support/Containers.h"

// How objects and their fields stand in a stream. Everything here throws for what it refuses, and reads only into
// objects that nobody else has seen yet, so a failure leaves nothing to repair.
namespace QZ_SERIALIZE {

using QARN::Owned;
using QARN::Product::ByteFormat;
using QARN::Product::CQARNGeometryElement;
using QARN::Product::CQARNTextElement;

inline constexpr std::uint32_t kNullClassId = 0;

/// The class whose pointer stands behind the `void*` of a serializer.
template <class T>
using RootOf = std::conditional_t<ByteFormat::kHasBasePart<T>, CQARNGeometryElement, T>;

/// The serializer of `T` for one direction, once `GetDataStreams` has returned. It spares the search by run-time type
/// wherever the compiler knows the class.
template <class Stream, class T>
serialize_object_base*& serializer_of() {
    static serialize_object_base* serializer = nullptr;  // GCC would export a variable template
    return serializer;
}

/// The save serializer of the object's dynamic class.
template <class T>
serialize_object_base& SaveSerializerOf(const T& object) {
    serialize_object_base* const serializer =
        typeid(object) == typeid(T)
            ? serializer_of<DataOutput, T>()
            : classSerializeobjs_save::m_instance.find(classtypes_infos::instance.find(typeid(object)));
    if (!serializer) {
        throw stream_error("the class is not registered");
    }
    return *serializer;
}

// The pointer form: the class id, the class version once, and the body.

template <class T>
void WritePointer(DataOutput& out, const T* object) {
    if (object) {
        SaveSerializerOf(*object).save(out, static_cast<const RootOf<T>*>(object));
    } else {
        out.stream().write_var_uint32(kNullClassId);
    }
}

template <class T>
Owned<T> ReadPointer(DataInput& in) {
    const std::uint32_t id = in.stream().read_var_uint32();
    if (id == kNullClassId) {
        return nullptr;
    }
    serialize_object_base* const serializer = QARN::Find(in.serializers(), id);
    if (!serializer) {
        throw stream_error("the class id is unknown");
    }
    // Checked before the body is read, which also keeps elements from nesting without end. Of the registered classes
    // only `CQARNGeometryElement` has others derived from it: all but the block.
    const std::type_info& type = serializer->descriptor.get_type_info();
    if (std::is_same_v<T, CQARNGeometryElement> ? type == typeid(ByteFormat::Block) : type != typeid(T)) {
        throw stream_error("the object is of the wrong class");
    }
    return Owned<T>(static_cast<T*>(static_cast<RootOf<T>*>(serializer->load(in))));
}

// The fields, each writer with its reader.

inline void WriteField(DataOutput& out, bool flag) {
    out.stream().writeByte(flag ? 1 : 0);
}
inline void ReadField(DataInput& in, bool& flag) {
    flag = in.stream().readByte() != 0;
}

inline void WriteField(DataOutput& out, double value) {
    out.write_double(value);
}
inline void ReadField(DataInput& in, double& value) {
    value = in.read_double();
}

inline void WriteField(DataOutput& out, QARN::Product::EQARNComponentType type) {
    out.write_uint32(static_cast<std::uint32_t>(type));
}
inline void ReadField(DataInput& in, QARN::Product::EQARNComponentType& type) {
    type = static_cast<QARN::Product::EQARNComponentType>(in.read_uint32());
}

inline void WriteField(DataOutput& out, const std::wstring& text) {
    out.write_wstring(text);
}
inline void ReadField(DataInput& in, std::wstring& text) {
    text = in.read_wstring();
}

inline void WriteField(DataOutput& out, const QARN::CQARNPosition& position) {
    serialize_out(position, out);
}
inline void ReadField(DataInput& in, QARN::CQARNPosition& position) {
    serialize_in(position, in);
}

inline void WriteField(DataOutput& out, const ByteFormat::Blob& blob) {
    const std::uint32_t size = blob.Data ? blob.Size : 0;
    out.stream().write_var_uint64(size);
    out.stream().ensureWrite(blob.Data.get(), size);
}
inline void ReadField(DataInput& in, ByteFormat::Blob& blob) {
    if (const std::uint32_t size = in.read_count(1)) {
        blob = ByteFormat::Blob::From(in.stream().take(size), size);
    }
}

/// An owned text element, or owned geometry.
template <class T>
void WriteField(DataOutput& out, T* object) {
    if constexpr (std::is_same_v<T, CQARNTextElement>) {
        WritePointer(out, object);
    } else {
        serialize_out(object, out);
    }
}
template <class T>
void WriteField(DataOutput& out, const Owned<T>& object) {
    WriteField(out, object.get());
}
template <class T>
void ReadField(DataInput& in, Owned<T>& object) {
    if constexpr (std::is_same_v<T, CQARNTextElement>) {
        object = ReadPointer<T>(in);
    } else {
        T* geometry = nullptr;
        serialize_in(geometry, in);
        object.reset(geometry);
    }
}

/// A list of positions, curves or texts.
template <class T>
void WriteField(DataOutput& out, const std::vector<T*>& list) {
    out.stream().write_var_uint64(list.size());
    for (T* const entry : list) {
        WriteField(out, entry);
    }
}
template <class T>
void ReadField(DataInput& in, std::vector<T*>& list) {
    for (std::uint32_t count = in.read_count(1); count != 0; --count) {
        Owned<T> entry;
        ReadField(in, entry);
        QARN::Append(list, std::move(entry));
    }
}

// The by-value form: the class version once, and the body. A body starts with its base part, in this form.

template <class T>
void WriteValue(DataOutput& out, const T& object);
template <class T>
void ReadValue(DataInput& in, T& object);

template <class T>
void WriteBody(DataOutput& out, const T& object) {
    if constexpr (ByteFormat::kHasBasePart<T>) {
        WriteValue<CQARNGeometryElement>(out, object);
    }
    std::apply([&out](const auto&... field) { (WriteField(out, field), ...); },
               ByteFormat::Fields(QARN::ForReading(object)));
}
template <class T>
void ReadBody(DataInput& in, T& object) {
    if constexpr (ByteFormat::kHasBasePart<T>) {
        ReadValue<CQARNGeometryElement>(in, object);
    }
    std::apply([&in](auto&... field) { (ReadField(in, field), ...); }, ByteFormat::Fields(object));
}

/// The format version of a buffer without the marker. It has no class versions in the by-value form.
inline constexpr std::uint32_t kLegacyVersion = 0;

template <class T>
void WriteValue(DataOutput& out, const T& object) {
    serializer_of<DataOutput, T>()->write_version_once(out);
    WriteBody(out, object);
}
template <class T>
void ReadValue(DataInput& in, T& object) {
    serialize_object_base& serializer = *serializer_of<DataInput, T>();
    if (serializeVer::load_ver == kLegacyVersion) {
        serializer.load_version = 0;
    } else {
        serializer.read_version_once(in);
    }
    ReadBody(in, object);
}

// A whole buffer: the marker, the format version and the object in pointer form.

/// The first byte of every buffer but a legacy one.
inline constexpr std::uint8_t kMarker = 0x76;

template <class T>
void WriteBuffer(DataOutput& out, const T* object) {
    out.stream().writeByte(kMarker);
    out.stream().write_var_uint32(serializeVer::cur_ver);
    WritePointer(out, object);
}
template <class T>
Owned<T> ReadBuffer(DataInput& in) {
    MemIO afterMarker = in.stream();
    if (afterMarker.readByte() == kMarker) {
        serializeVer::load_ver = afterMarker.read_var_uint32();
        in.stream() = afterMarker;
    } else {
        serializeVer::load_ver = kLegacyVersion;
    }
    return ReadPointer<T>(in);
}

}  // namespace QZ_SERIALIZE
