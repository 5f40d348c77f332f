#include "QARNModel/Identifiers.h"

#include <algorithm>
#include <cwchar>

#include "Platform/Platform.h"

namespace QARN {
namespace {

std::wstring Format(const Platform::Guid& guid) {
    std::array<wchar_t, 37> text{};
    const auto& bytes = guid.Data4;
    std::swprintf(text.data(), text.size(), L"%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", guid.Data1, guid.Data2,
                  guid.Data3, bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
    return text.data();
}

/// The tick count, or more where that would repeat a number: within one tick, and after the count has wrapped.
std::uint64_t NextFallbackNumber() {
    static std::uint64_t unused = 0;
    unused = std::max<std::uint64_t>(unused, Platform::TickCount());
    return unused++;
}

}  // namespace

std::wstring CreateGUIDString() {
    if (const auto guid = Platform::MakeGuid()) {
        return Format(*guid);
    }
    return L"017ADC2B-FE16-4BD7-B616-2CCDA0F54174_" + std::to_wstring(NextFallbackNumber());
}

}  // namespace QARN
