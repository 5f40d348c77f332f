/*
 * Answers the library's questions to the operating system through Win32 and COM. Both path
 * functions find a module handle first and share one helper that turns it into a file name. The
 * page functions are a pair, so memory from the first must go back through the second.
 */
#include <bit>
#include <string>

#include <objbase.h>
#include <windows.h>

#include "Platform/Platform.h"

namespace QARN::Platform {
namespace {

// Null has to stop here, because GetModuleFileNameW takes it to mean the host's executable, and a
// library that is not loaded would get that path.
std::filesystem::path FileOf(HMODULE module) {
    if (!module) {
        return {};
    }
    // A name that does not fit is cut and reported with the buffer's length.
    for (std::wstring name(MAX_PATH, L'\0');; name.resize(name.size() * 2)) {
        // A path of 300 characters fills the first 260, so the buffer doubles to 520 and the
        // second call fits. A failure returns 0 and so gives an empty path.
        const DWORD length = GetModuleFileNameW(module, name.data(), static_cast<DWORD>(name.size()));
        if (length < name.size()) {
            return name.substr(0, length);
        }
    }
}

}  // namespace

std::filesystem::path ModulePath(std::string_view module) {
    return FileOf(GetModuleHandleW(std::filesystem::path(module).c_str()));
}

std::filesystem::path ExecutablePath() {
    return FileOf(GetModuleHandleW(nullptr));
}

LocalTime Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::optional<Guid> MakeGuid() {
    const HRESULT initialised = CoInitialize(nullptr);
    GUID guid{};
    const HRESULT made = CoCreateGuid(&guid);
    // Only a successful CoInitialize may be balanced, and that includes S_FALSE, for a thread
    // already initialised.
    if (SUCCEEDED(initialised)) {
        CoUninitialize();
    }
    return SUCCEEDED(made) ? std::optional(std::bit_cast<Guid>(guid)) : std::nullopt;
}

std::uint32_t TickCount() {
    return GetTickCount();
}

void* ReservePages(std::size_t bytes) {
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void ReleasePages(void* pages, std::size_t /*bytes*/) {
    // MEM_RELEASE demands a size of 0 and frees the whole reservation.
    VirtualFree(pages, 0, MEM_RELEASE);
}

}  // namespace QARN::Platform
