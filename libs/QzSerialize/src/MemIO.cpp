/*
 * Reads and writes variable-length integers and blocks of raw bytes. Reading goes through `take`,
 * which checks the end, and writing through `extend`, which calls `grow` when the room runs out.
 * Both integer widths have the same byte form, so one writer serves them, while the reader is held
 * to the width asked for.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include <QzSerialize/MemIO.h>

namespace QZ_SERIALIZE {
namespace {

constexpr std::size_t kLargestSize = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kFirstCapacity = 512;

// Each byte of a variable-length integer has seven bits of the value, and one that says that more follow.
constexpr int kBitsPerByte = 7;
constexpr std::uint8_t kValueBits = 0x7F;
constexpr std::uint8_t kMoreFollow = 0x80;

template <class Integer>
Integer ReadVariable(MemIO& reader) {
    Integer value = 0;
    for (int shift = 0; shift < std::numeric_limits<Integer>::digits; shift += kBitsPerByte) {
        const std::uint8_t byte = reader.readByte();
        const Integer bits = byte & kValueBits;
        // Bits pushed out at the top do not come back. In a 32-bit value the fifth byte has shift
        // 28, so it may hold 15 at most.
        const bool fits = (bits << shift) >> shift == bits;
        // A closing zero byte adds nothing to the value, so 80 00 is refused as a second form of
        // 0.
        const bool isPadding = byte == 0 && shift != 0;
        if (!fits || isPadding) {
            break;
        }
        value |= bits << shift;
        if (byte < kMoreFollow) {
            return value;
        }
    }
    throw stream_error("an integer is overlong");
}

}  // namespace

const char* stream_error::what() const noexcept {
    return m_reason;
}

std::uint32_t MemIO::read_var_uint32() {
    return ReadVariable<std::uint32_t>(*this);
}

std::uint64_t MemIO::read_var_uint64() {
    return ReadVariable<std::uint64_t>(*this);
}

void MemIO::ensureRead(void* destination, std::size_t size) {
    std::copy_n(take(size), size, static_cast<std::uint8_t*>(destination));
}

void MemIO::swap(MemIO& other) noexcept {
    std::swap(*this, other);
}

void AutoGrownMemIO::init(std::size_t capacity) {
    m_bytes.reset();
    // The size must be zero before `grow`, which copies that many bytes out of the old memory.
    m_size = m_capacity = 0;
    if (capacity != 0) {
        grow(capacity);
    }
}

void AutoGrownMemIO::write_var_uint64(std::uint64_t value) {
    for (; value > kValueBits; value >>= kBitsPerByte) {
        // The cast keeps the low byte only: 300 is written as AC 02.
        writeByte(static_cast<std::uint8_t>(value | kMoreFollow));
    }
    writeByte(static_cast<std::uint8_t>(value));
}

void AutoGrownMemIO::ensureWrite(const void* source, std::size_t size) {
    std::copy_n(static_cast<const std::uint8_t*>(source), size, extend(size));
}

void AutoGrownMemIO::swap(AutoGrownMemIO& other) noexcept {
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
}

void AutoGrownMemIO::grow(std::size_t more) {
    if (more > kLargestSize - m_size) {
        throw stream_error("the data outgrows a 32-bit size");
    }
    // The first write takes 512 bytes and the 513th byte doubles that to 1024, so that few writes
    // have to copy.
    const std::size_t capacity = std::min(std::max({m_size + more, 2 * m_capacity, kFirstCapacity}), kLargestSize);
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    std::copy_n(m_bytes.get(), m_size, bytes.get());
    // The old memory goes only now, so a failed allocation leaves the writer unchanged.
    m_bytes = std::move(bytes);
    m_capacity = capacity;
}

}  // namespace QZ_SERIALIZE
