#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// All that the library asks of the operating system.
namespace QARN::Platform {

struct LocalTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

struct Guid {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<std::uint8_t, 8> Data4{};
};

/// The file of a library that is loaded in this process, by its name without prefix or extension. Empty if unknown.
std::filesystem::path ModulePath(std::string_view module);

/// The file of the host's executable. Empty if unknown.
std::filesystem::path ExecutablePath();

LocalTime Now();

std::optional<Guid> MakeGuid();

/// Milliseconds since the system started.
std::uint32_t TickCount();

/// Zeroed memory of its own pages, outside the heap, or null. `ReleasePages` takes the same size back.
void* ReservePages(std::size_t bytes);
void ReleasePages(void* pages, std::size_t bytes);

}  // namespace QARN::Platform
