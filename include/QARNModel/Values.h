#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Small values that all areas of the model share. The library stores them and gives them no meaning.
namespace QARN {

/// What `Attr` holds until the host sets it. No `Clone`, `CopyFrom` or `CopyTo` carries `Attr`.
inline constexpr std::uint32_t kDefaultAttr = 3;

/// What `Attr2` holds until the host sets it.
inline constexpr std::uint32_t kDefaultAttr2 = 4;

/// The tag of a value until the host sets it.
inline constexpr std::uint32_t kDefaultTag = 23;

using TextPair = std::pair<std::wstring, std::wstring>;
using TextMap = std::map<std::wstring, std::wstring>;
using TextListMap = std::map<std::wstring, std::vector<std::wstring>>;

/// Texts by number.
using TextTable = std::map<int, std::wstring>;

/// The value of a typed parameter.
struct _SQARNValue {
    std::wstring Text1{};
    std::wstring Text2{};

    bool operator==(const _SQARNValue&) const = default;
};

struct SQARNTaggedValue {
    std::wstring Text{};
    std::uint32_t Tag = kDefaultTag;

    bool operator==(const SQARNTaggedValue&) const = default;
};

struct SQARNValuePair {
    std::wstring Name{};  ///< the key by which a list finds the pair
    std::wstring Value{};
};

struct SQARNStringTriple {
    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};

    bool operator==(const SQARNStringTriple&) const = default;
};

}  // namespace QARN
