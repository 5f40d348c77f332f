#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include <QzSerialize/Export.h>

// Bytes in memory. Variable-length integers are unsigned LEB128 in their shortest form.
namespace QZ_SERIALIZE {

/// Thrown for bytes that cannot be read, and for values that could not be read back.
class QZ_SERIALIZE_API stream_error final : public std::exception {
public:
    /// `reason` is a literal.
    explicit stream_error(const char* reason) : m_reason(reason) {}
    const char* what() const noexcept override;

private:
    const char* m_reason;
};

/// Reads a range of bytes that it does not own. Reading past the end throws.
class QZ_SERIALIZE_API MemIO {
public:
    MemIO() = default;
    MemIO(const void* begin, std::size_t size)
        : m_position(static_cast<const std::uint8_t*>(begin)), m_end(begin ? m_position + size : nullptr) {}

    std::size_t remaining() const { return static_cast<std::size_t>(m_end - m_position); }

    /// Steps over `size` bytes and gives their address.
    const std::uint8_t* take(std::size_t size) {
        if (size > remaining()) {
            throw stream_error("the data ends early");
        }
        m_position += size;
        return m_position - size;
    }

    std::uint8_t readByte() { return *take(1); }
    std::uint32_t read_var_uint32();
    std::uint64_t read_var_uint64();
    void ensureRead(void* destination, std::size_t size);
    void swap(MemIO& other) noexcept;

private:
    const std::uint8_t* m_position = nullptr;
    const std::uint8_t* m_end = nullptr;
};

/// Writes bytes into memory of its own, which grows. Writing more than a 32-bit size can count throws.
class QZ_SERIALIZE_API AutoGrownMemIO {
public:
    explicit AutoGrownMemIO(std::size_t capacity = 0) { init(capacity); }
    AutoGrownMemIO(const AutoGrownMemIO&) = delete;
    AutoGrownMemIO& operator=(const AutoGrownMemIO&) = delete;

    /// Empties the writer, and gives it room for `capacity` bytes in place of the memory it had.
    void init(std::size_t capacity);

    /// What has been written. The address holds until the next write.
    const std::uint8_t* data() const { return m_bytes.get(); }
    std::uint32_t size() const { return static_cast<std::uint32_t>(m_size); }

    /// Takes back all but the first `size` bytes.
    void truncate(std::uint32_t size) noexcept { m_size = size < m_size ? size : m_size; }

    /// Appends `size` bytes for the caller to fill, and gives their address.
    std::uint8_t* extend(std::size_t size) {
        if (size > m_capacity - m_size) {
            grow(size);
        }
        m_size += size;
        return m_bytes.get() + (m_size - size);
    }

    void writeByte(std::uint8_t byte) { *extend(1) = byte; }
    void write_var_uint32(std::uint32_t value) { write_var_uint64(value); }
    void write_var_uint64(std::uint64_t value);
    void ensureWrite(const void* source, std::size_t size);
    void swap(AutoGrownMemIO& other) noexcept;

private:
    void grow(std::size_t more);

    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

}  // namespace QZ_SERIALIZE
