/*
 * Turns numbers and texts into bytes and back, on top of the memory streams, which check the
 * bounds. Numbers pass through one pair of templates that work by shifts, so the byte order of the
 * machine does not matter. A text is a count of 16-bit units and then the units; where `wchar_t`
 * is wider, characters are split before writing and joined after reading. Nothing in the bytes
 * tells the type of a value, so reads must follow the order of the writes.
 */
#include <bit>
#include <limits>
#include <utility>

#include <QzSerialize/DataStreams.h>

namespace QZ_SERIALIZE {
namespace {

// A character beyond the basic plane is a high and a low surrogate in UTF-16, with ten of its bits in each.
constexpr std::uint32_t kHighSurrogates = 0xD800;
constexpr std::uint32_t kLowSurrogates = 0xDC00;
constexpr std::uint32_t kSurrogateCount = 0x400;
constexpr std::uint32_t kBeyondBasicPlane = 0x10000;
constexpr std::uint32_t kLastCharacter = 0x10FFFF;
constexpr std::size_t kUnitSize = sizeof(std::uint16_t);
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == kUnitSize;

// Spelled out for each byte, which compilers turn into one load or store and a byte swap.
template <class Integer>
void Store(std::uint8_t* bytes, Integer value) {
    // The shift falls as the index rises: for four bytes it is 24, 16, 8 and 0, so 0x01020304 is
    // stored as 01 02 03 04.
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        ((bytes[Index] = static_cast<std::uint8_t>(value >> 8 * (sizeof value - 1 - Index))), ...);
    }
    (std::make_index_sequence<sizeof value>());
}

template <class Integer>
Integer Load(const std::uint8_t* bytes) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        // The shift promotes a 16-bit operand to `int`, hence the cast back.
        return static_cast<Integer>(((Integer{bytes[Index]} << 8 * (sizeof(Integer) - 1 - Index)) | ...));
    }
    (std::make_index_sequence<sizeof(Integer)>());
}

std::uint32_t CodeOf(wchar_t character) {
    // By way of the unsigned type, so that a signed `wchar_t` of 16 bits is not sign-extended.
    return static_cast<std::make_unsigned_t<wchar_t>>(character);
}

bool IsAmong(std::uint32_t surrogates, std::uint32_t code) {
    // One comparison covers both ends, because a code below the range wraps round to a huge
    // number: 0xD7FF - 0xD800 gives 0xFFFFFFFF.
    return code - surrogates < kSurrogateCount;
}

/// Gives each character beyond the basic plane as two.
std::wstring SplitIntoSurrogates(const std::wstring& text) {
    std::wstring units;
    for (const wchar_t character : text) {
        const std::uint32_t code = CodeOf(character);
        if (code > kLastCharacter) {
            throw stream_error("a character has no UTF-16 form");
        }
        if (code < kBeyondBasicPlane) {
            units += character;
        } else {
            // For 0x1F600 the rest is 0xF600, which gives 0x3D and 0x200, and so the units D83D
            // and DE00.
            units += static_cast<wchar_t>(kHighSurrogates + (code - kBeyondBasicPlane) / kSurrogateCount);
            units += static_cast<wchar_t>(kLowSurrogates + (code - kBeyondBasicPlane) % kSurrogateCount);
        }
    }
    return units;
}

/// The reverse. Lone surrogates stay.
std::wstring JoinSurrogates(const std::wstring& units) {
    std::wstring text;
    for (const wchar_t unit : units) {
        // A joined character lies beyond the surrogates, so it cannot be taken for a high one
        // again.
        if (!text.empty() && IsAmong(kHighSurrogates, CodeOf(text.back())) && IsAmong(kLowSurrogates, CodeOf(unit))) {
            const std::uint32_t high = CodeOf(text.back()) - kHighSurrogates;
            text.back() =
                static_cast<wchar_t>(kBeyondBasicPlane + high * kSurrogateCount + CodeOf(unit) - kLowSurrogates);
        } else {
            text += unit;
        }
    }
    return text;
}

}  // namespace

std::uint32_t serializeVer::load_ver = serializeVer::cur_ver;

DataOutput::~DataOutput() = default;

void DataOutput::write_uint32(std::uint32_t value) {
    Store(m_stream.extend(sizeof value), value);
}

void DataOutput::write_double(double value) {
    // The bit pattern is stored, not a rounded text, so the value comes back exactly.
    Store(m_stream.extend(sizeof value), std::bit_cast<std::uint64_t>(value));
}

void DataOutput::write_wstring(const std::wstring& text) {
    // The loops here and in `read_wstring` have no branches, so that they work on several characters at a time.
    std::uint32_t allBits = 0;
    for (const wchar_t character : text) {
        allBits |= CodeOf(character);
    }
    // The limit is a power of two, so the combined bits reach it just when some character does.
    // The split text has only smaller units, so the call recurses once at most.
    if (allBits >= kBeyondBasicPlane) {
        write_wstring(SplitIntoSurrogates(text));
        return;
    }
    // Counts units, not characters or bytes.
    m_stream.write_var_uint64(text.size());
    std::uint8_t* bytes = m_stream.extend(text.size() * kUnitSize);
    for (const wchar_t unit : text) {
        Store(bytes, static_cast<std::uint16_t>(unit));
        bytes += kUnitSize;
    }
}

DataInput::~DataInput() = default;

std::uint32_t DataInput::read_uint32() {
    return Load<std::uint32_t>(m_stream.take(sizeof(std::uint32_t)));
}

double DataInput::read_double() {
    return std::bit_cast<double>(Load<std::uint64_t>(m_stream.take(sizeof(double))));
}

std::wstring DataInput::read_wstring() {
    // The count has been checked against the remaining bytes before the string is allocated.
    std::wstring units(read_count(kUnitSize), L'\0');
    const std::uint8_t* bytes = m_stream.take(units.size() * kUnitSize);
    std::uint32_t highSurrogates = 0;
    for (wchar_t& unit : units) {
        unit = static_cast<wchar_t>(Load<std::uint16_t>(bytes));
        highSurrogates += IsAmong(kHighSurrogates, CodeOf(unit));
        bytes += kUnitSize;
    }
    // A 16-bit `wchar_t` keeps its pairs as they are.
    if (!kWideIsUtf16 && highSurrogates != 0) {
        units = JoinSurrogates(units);
    }
    return units;
}

std::uint32_t DataInput::read_count(std::size_t item_size) {
    const std::uint64_t count = m_stream.read_var_uint64();
    // Dividing avoids the overflow that `count * item_size` could have. With 10 bytes left and
    // items of 4, a count of 2 passes and 3 throws. `item_size` must not be zero.
    if (count > m_stream.remaining() / item_size || count > std::numeric_limits<std::uint32_t>::max()) {
        throw stream_error("a count exceeds the data");
    }
    return static_cast<std::uint32_t>(count);
}

}  // namespace QZ_SERIALIZE
