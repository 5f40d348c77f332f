#pragma once

#include <filesystem>
#include <string_view>

namespace QARN {

/// The process-wide diagnostic log: a UTF-8 file beside the library, opened and closed for every line.
/// A failure of the log itself gives false and has no other effect.
class CErrorLog {
public:
    static CErrorLog& GetInstance();

    /// Appends one line. It shows what follows the last ':' of `method` and the last '\' of `file`, and leaves out
    /// either if it has no such character. False until `InitLogFile` has named the module.
    bool WriteLog(std::string_view message, std::string_view method, int line, std::string_view file) const noexcept;

    /// False, with `path` unchanged, when no such module is loaded.
    static bool GetLogFilePath(std::filesystem::path& path, std::string_view module);

    /// Names the module, empties its log and writes the header. The name is kept even if the rest fails.
    /// `module` is a literal.
    bool InitLogFile(std::string_view module) noexcept;

private:
    CErrorLog() = default;

    // A view, so that the logger has no destructor and still works when a host's static object logs at exit.
    std::string_view m_module;
};

}  // namespace QARN
