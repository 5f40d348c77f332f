#pragma once

#include <string>

namespace QARN {

/// A fresh identifier, which is never empty: the 36 characters of a GUID, or a numbered stand-in when the system can
/// make none.
std::wstring CreateGUIDString();

}  // namespace QARN
