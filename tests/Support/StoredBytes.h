#pragma once

#include <sstream>
#include <string>

#include "Support/Drawings.h"

// Stored bytes written out in hex: what the rich drawings are made of, and buffers that reading refuses.
namespace QARN::Test {

inline Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        for (std::size_t index = 0; index < word.size(); index += 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(word.substr(index, 2), nullptr, 16)));
        }
    }
    return bytes;
}

// The doubles 0 to 9 as they are stored, and what the rich objects are made of.
inline const std::string k0 = "0000000000000000 ", k1 = "3FF0000000000000 ", k7 = "401C000000000000 ";
inline const std::string k123 = k1 + "4000000000000000 4008000000000000 ";
inline const std::string k456 = "4010000000000000 4014000000000000 4018000000000000 ";
inline const std::string kLine = "50 " + k123 + k456;
inline const std::string kModel = "78 56 01 " + kLine + k0 + k0 + k7;
inline const std::string kBase = "0D 0061006E0020006900640065006E007400690066006900650072 05 0066006C006F006F0072 02 " +
                                 k1 + k0 + k0 + k7 + k0 + k1 + k0 + "4020000000000000 " + k0 + k0 + k1 +
                                 "4022000000000000 FFFFFFFE ";
inline const std::string kText = kBase + "05 8F747EBF0020D842DFB7 4004000000000000 " + k123;
inline const std::string kLists = "02 01 " + k123 + "00 02 00 51 " + k123 + k456;

/// The base body of an element with no identifier, floor or transform.
inline const std::string kBlank = "00 00 00 00000D48 ";

/// 64 composite curves, each holding the next: one level more than may stand inside them.
inline std::string TooDeep() {
    std::string composites;
    for (int depth = 0; depth < 64; ++depth) {
        composites += "56 01 ";
    }
    return composites;
}

/// A buffer that `CQARNGeometryElement::loaddata` refuses, and the reason of the check that refuses it.
struct DamagedBuffer {
    const char* What;
    std::string Hex;
    const char* Reason;
};

inline const char* const kEndsEarly = "the data ends early";
inline const char* const kCountExceedsData = "a count exceeds the data";
inline const char* const kUnknownClass = "the class id is unknown";
inline const char* const kWrongClass = "the object is of the wrong class";
inline const char* const kOverlong = "an integer is overlong";

inline const DamagedBuffer kDamagedBuffers[] = {
    {"an unknown class", "76 01 41 00 00 " + kBlank, kUnknownClass},
    {"a block for an element", "76 01 35 00 00 00 00 00", kWrongClass},
    {"an unknown class in a text slot", "76 01 3E 00 00 " + kBlank + "07 00 00", kUnknownClass},
    {"a curve element in a text slot", "76 01 3E 00 00 " + kBlank + "3B 00 " + kBlank + "00 00 00", kWrongClass},
    {"a model for a curve", "76 01 3B 00 00 " + kBlank + kModel, "the geometry is no curve"},
    {"a curve for a model", "76 01 3C 00 00 " + kBlank + kLine, "the geometry is of the wrong class"},
    {"a null part", "76 01 3B 00 00 " + kBlank + "56 01 00", "a composite curve has a null part"},
    {"65 levels of geometry", "76 01 3B 00 00 " + kBlank + TooDeep() + kLine, "the geometry nests too deep"},
    {"a padded integer", "76 8100 00", kOverlong},
    {"33 bits", "76 FFFFFFFF1F 00", kOverlong},
    {"an integer without end", "76 8080808080 01 00", kOverlong},
    {"65 bits", "76 01 3A 00 80808080808080808002 00 00 00000D48", kOverlong},
    {"a text length that wraps when doubled", "76 01 3A 00 80808080808080808001 00 00 00000D48", kCountExceedsData},
    {"a huge blob", "76 01 3F 00 00 " + kBlank + "FFFFFFFF0F 00", kCountExceedsData},
    {"a huge list", "76 01 40 00 00 " + kBlank + "FFFFFFFF0F 00", kCountExceedsData},
};

}  // namespace QARN::Test
