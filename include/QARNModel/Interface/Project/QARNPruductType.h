#pragma once

#include <cstdint>

namespace QARN::Interface {

/// The product that a project belongs to. Every value but `Invalid` is the host's to use.
enum class EQARNPruductType : std::int32_t {
    Invalid = 4,
};

}  // namespace QARN::Interface
