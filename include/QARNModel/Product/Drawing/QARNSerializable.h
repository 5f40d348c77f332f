#pragma once

#include <cstdint>

#include <QARNModel/Export.h>
#include <QzSerialize/QzSerialize.h>

namespace QARN::Product {

struct ByteFormat;

/// The byte format of `T`, a drawing element or the graphic-library block (see docs/byte-format.md). Parameters are not
/// part of it.
///
/// Every operation gives false for what it refuses, logs nothing and throws nothing. Any bytes at all are safe to read.
/// A refused call leaves its target and a host's stream as they were.
template <class T>
class QARN_API Serializable {
public:
    /// Writes `object`, which may be null, into a new buffer that the caller frees with `free`.
    ///
    /// Refused, with a null buffer and size 0: a class of the host's own at any depth, geometry nested deeper than 64,
    /// a character that UTF-16 cannot hold, more than a 32-bit size, and lack of memory.
    static bool savedata(const T* object, void*& buffer, std::uint32_t& size) noexcept;

    /// Reads a new object, which the caller frees with `FreeMyself`, or null. What `object` held is not freed.
    /// The buffer must hold a `T` or a class derived from it; bytes after it are ignored.
    static bool loaddata(T*& object, const void* buffer, std::uint32_t size) noexcept;

    // The four below work in a stream of the host's, and do not use the object that they are called on.
    //
    // A class's version stands in a stream only once, which flags of the whole process keep track of. So before writing
    // a stream, call `QZ_SERIALIZE::classSerializeobjs_save::m_instance.reset()`. Before reading one, do the same with
    // `classSerializeobjs_load`, and set `QZ_SERIALIZE::serializeVer::load_ver` to the `cur_ver` that it was written
    // with. `savedata` changes the flags for writing, and `loaddata` those for reading and `load_ver`: do not call
    // either in the middle of such a stream.

    /// The pointer form, which carries the object's class and allows null. Reading is as with `loaddata`.
    bool serialize_out(const T* object, QZ_SERIALIZE::DataOutput* stream) const noexcept;
    bool serialize_in(T*& object, QZ_SERIALIZE::DataInput* stream) const noexcept;

    /// The by-value form. Reading frees what it replaces, and keeps the object's parameters.
    bool serialize_out(const T& object, QZ_SERIALIZE::DataOutput* stream) const noexcept;
    bool serialize_in(T& object, QZ_SERIALIZE::DataInput* stream) const noexcept;

protected:
    ~Serializable() = default;
};

}  // namespace QARN::Product
