#pragma once

#include <cstdint>

namespace QARN::DomainResource {

/// The domain of a component, which selects its class.
enum class EQARNDomainType : std::int32_t {
    None = -1,
    Architecture = 0,
    MEP1 = 1,  ///< the five building-services disciplines, whose meaning is the host's
    MEP2 = 2,
    MEP3 = 3,
    MEP4 = 4,
    MEP5 = 5,
    Decoration = 6,
    Steel = 7,
};

}  // namespace QARN::DomainResource
