#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include <QzSerialize/MemIO.h>

// Values as bytes, the same on every platform: numbers most significant byte first, texts in UTF-16.
namespace QZ_SERIALIZE {

class serialize_object_base;

struct QZ_SERIALIZE_API serializeVer {
    /// The format version that is written.
    static constexpr std::uint32_t cur_ver = 1;

    /// The format version that is being read, for the whole process. It starts at `cur_ver`.
    static std::uint32_t load_ver;
};

class QZ_SERIALIZE_API DataOutput {
public:
    virtual ~DataOutput();

    AutoGrownMemIO& stream() { return m_stream; }

    void write_uint32(std::uint32_t value);
    void write_double(double value);

    /// Throws for a `wchar_t` that UTF-16 cannot hold. A lone surrogate passes unchanged.
    void write_wstring(const std::wstring& text);

private:
    AutoGrownMemIO m_stream;
};

class QZ_SERIALIZE_API DataInput {
public:
    DataInput() = default;

    /// The bytes must outlive the reading.
    DataInput(const void* bytes, std::size_t size) : m_stream(bytes, size) {}
    virtual ~DataInput();

    MemIO& stream() { return m_stream; }

    /// The load serializers by class id, which it does not own. The library that reads objects fills them in.
    std::map<std::uint32_t, serialize_object_base*>& serializers() { return m_serializers; }

    std::uint32_t read_uint32();
    double read_double();
    std::wstring read_wstring();

    /// The count of a sequence whose items take at least `item_size` bytes each. Throws if the rest cannot hold them,
    /// so the caller may allocate for it.
    std::uint32_t read_count(std::size_t item_size);

private:
    MemIO m_stream;
    std::map<std::uint32_t, serialize_object_base*> m_serializers;
};

}  // namespace QZ_SERIALIZE
