#include <chrono>
#include <climits>
#include <ctime>
#include <string>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include "Platform/Platform.h"

namespace QARN::Platform {
namespace {

// The loader remembers a library by the path it was given, which may be relative to a directory that the host has left.
const auto kDirectoryAtLoad = [] {
    std::array<char, PATH_MAX> directory{};
    if (!getcwd(directory.data(), directory.size())) {
        directory.fill('\0');
    }
    return directory;
}();

}  // namespace

std::filesystem::path ModulePath(std::string_view module) {
    const std::string name = "lib" + std::string(module) + ".so";
    void* const handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) {
        return {};
    }
    const link_map* library = nullptr;
    const bool found = dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0;
    dlclose(handle);  // gives back only the reference taken above, so `library` stays valid
    return found ? std::filesystem::path(kDirectoryAtLoad.data()) / library->l_name : std::filesystem::path();
}

std::filesystem::path ExecutablePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

LocalTime Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::optional<Guid> MakeGuid() {
    Guid guid;
    if (getentropy(&guid, sizeof guid) != 0) {
        return std::nullopt;
    }
    // The version and variant bits of a random GUID (RFC 4122).
    guid.Data3 = static_cast<std::uint16_t>((guid.Data3 & 0x0FFF) | 0x4000);
    guid.Data4[0] = static_cast<std::uint8_t>((guid.Data4[0] & 0x3F) | 0x80);
    return guid;
}

std::uint32_t TickCount() {
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
}

void* ReservePages(std::size_t bytes) {
    void* const pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
}

void ReleasePages(void* pages, std::size_t bytes) {
    munmap(pages, bytes);
}

}  // namespace QARN::Platform
