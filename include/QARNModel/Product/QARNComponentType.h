#pragma once

#include <cstdint>

namespace QARN::Product {

/// What an element is. Elements accept unnamed values too.
enum class EQARNComponentType : std::int32_t {
#define QARN_COMPONENT_TYPE(enumerator, value, category, displayName) enumerator = (value),
#include <QARNModel/Product/QARNComponentTypes.def>
#undef QARN_COMPONENT_TYPE

    // The drawing elements, which have neither a display name nor a big category.
    CurveElement = 3400,
    BlockElement = 3401,
    TextElement = 3402,
    DimensionsElement = 3403,
    BlobElement = 3404,
    TwoDimCombinationElement = 3405,

    None = 2147483647,
};

enum class EQARNBigComponentType : std::int32_t {
    Walls = 0,
    Beams = 1,
    Columns = 2,
    SlabsAndStairs = 3,
    Openings = 4,     ///< doors, windows and openings
    Foundations = 5,  ///< foundations and earthwork
    Finishes = 6,     ///< rooms, finishes, roofs and measures
    OtherParts = 7,
    Entities = 8,
    Rebar = 9,  ///< slab and raft rebar
    GeometryAndSteel = 10,
    None = 2147483647,
};

}  // namespace QARN::Product
