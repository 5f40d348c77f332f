#include <bit>
#include <limits>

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

/// Gives the address after the value.
template <class Integer>
std::uint8_t* Store(std::uint8_t* bytes, Integer value) {
    for (std::size_t index = 0; index < sizeof value; ++index) {
        bytes[index] = static_cast<std::uint8_t>(value >> 8 * (sizeof value - 1 - index));
    }
    return bytes + sizeof value;
}

template <class Integer>
Integer Load(const std::uint8_t* bytes) {
    Integer value = 0;
    for (std::size_t index = 0; index < sizeof value; ++index) {
        value = static_cast<Integer>(value << 8 | bytes[index]);
    }
    return value;
}

std::uint32_t CodeOf(wchar_t character) {
    return static_cast<std::make_unsigned_t<wchar_t>>(character);
}

bool IsAmong(std::uint32_t surrogates, std::uint32_t code) {
    return code - surrogates < kSurrogateCount;
}

}  // namespace

std::uint32_t serializeVer::load_ver = serializeVer::cur_ver;

DataOutput::~DataOutput() = default;

void DataOutput::write_uint32(std::uint32_t value) {
    Store(m_stream.extend(sizeof value), value);
}

void DataOutput::write_double(double value) {
    Store(m_stream.extend(sizeof value), std::bit_cast<std::uint64_t>(value));
}

void DataOutput::write_wstring(const std::wstring& text) {
    std::size_t units = text.size();
    for (const wchar_t character : text) {
        if (CodeOf(character) > kLastCharacter) {
            throw stream_error("a character has no UTF-16 form");
        }
        units += CodeOf(character) >= kBeyondBasicPlane;
    }
    m_stream.write_var_uint64(units);
    std::uint8_t* bytes = m_stream.extend(units * kUnitSize);
    for (const wchar_t character : text) {
        std::uint32_t code = CodeOf(character);
        if (code >= kBeyondBasicPlane) {
            code -= kBeyondBasicPlane;
            bytes = Store(bytes, static_cast<std::uint16_t>(kHighSurrogates + code / kSurrogateCount));
            code = kLowSurrogates + code % kSurrogateCount;
        }
        bytes = Store(bytes, static_cast<std::uint16_t>(code));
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
    const std::size_t units = read_count(kUnitSize);
    const std::uint8_t* const bytes = m_stream.take(units * kUnitSize);
    const auto unit = [&](std::size_t index) -> std::uint32_t {
        return index < units ? Load<std::uint16_t>(bytes + index * kUnitSize) : 0;
    };

    std::wstring text(units, L'\0');
    std::size_t length = 0;
    for (std::size_t index = 0; index < units; ++index) {
        std::uint32_t code = unit(index);
        if (!kWideIsUtf16 && IsAmong(kHighSurrogates, code) && IsAmong(kLowSurrogates, unit(index + 1))) {
            code = kBeyondBasicPlane + (code - kHighSurrogates) * kSurrogateCount + (unit(++index) - kLowSurrogates);
        }
        text[length++] = static_cast<wchar_t>(code);
    }
    text.resize(length);
    return text;
}

std::uint32_t DataInput::read_count(std::size_t item_size) {
    const std::uint64_t count = m_stream.read_var_uint64();
    if (count > m_stream.remaining() / item_size || count > std::numeric_limits<std::uint32_t>::max()) {
        throw stream_error("a count exceeds the data");
    }
    return static_cast<std::uint32_t>(count);
}

}  // namespace QZ_SERIALIZE
