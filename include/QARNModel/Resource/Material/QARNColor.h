/*
 * A colour of three 16-bit channels, zero by default, compared member by member.
 */
#pragma once

#include <cstdint>

namespace QARN::MaterialResource {

struct SQARNColor {
    std::uint16_t Red = 0;
    std::uint16_t Green = 0;
    std::uint16_t Blue = 0;

    bool operator==(const SQARNColor&) const = default;
};

}  // namespace QARN::MaterialResource
