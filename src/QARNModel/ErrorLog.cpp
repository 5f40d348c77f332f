/*
 * Builds each log entry in memory and hands it to the file in one go. InitLogFile has to run
 * first, because WriteLog takes the module name it stores and both reach the file through Write
 * and GetLogFilePath. That name is the only state kept between calls. Standard exceptions from
 * building or writing the text end as false.
 */
#include "QARNModel/ErrorLog.h"

#include <fstream>
#include <string>

#include "Platform/Platform.h"

namespace QARN {
namespace {

// Holds for 0 to 99 only: 7 gives '0' + 0 and '0' + 7, so "07".
std::string TwoDigits(int number) {
    return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

/// `lead` and the rest of `text` after its last `separator`; nothing when it has no separator.
std::string Tail(const char* lead, std::string_view text, char separator) {
    // With lead " in ", text "QARN::Load" and separator ':', the last ':' is at 5 and the result
    // is " in Load".
    const std::size_t position = text.rfind(separator);
    return position == std::string_view::npos ? std::string() : lead + std::string(text.substr(position + 1));
}

/// Writes the text in one piece, so that the lines of several processes do not mix.
bool Write(std::string_view module, std::ios::openmode mode, const std::string& text) {
    std::filesystem::path path;
    if (!CErrorLog::GetLogFilePath(path, module)) {
        return false;
    }
    // A failed open needs no test of its own: the stream is then in a failed state, the output
    // does nothing and fail() reports it below.
    std::ofstream file(path, mode);
    file << text;
    // Closing flushes the buffer, so an error that appears only then, such as a full disk, still
    // reaches the result.
    file.close();
    return !file.fail();
}

}  // namespace

CErrorLog& CErrorLog::GetInstance() {
    static CErrorLog instance;
    return instance;
}

bool CErrorLog::WriteLog(std::string_view message, std::string_view method, int line,
                         std::string_view file) const noexcept {
    if (m_module.empty()) {
        return false;
    }
    try {
        const Platform::LocalTime now = Platform::Now();
        const std::string time = TwoDigits(now.Hour) + ':' + TwoDigits(now.Minute) + ':' + TwoDigits(now.Second);
        const std::string place =
            Tail(" in ", method, ':') + " (line : " + std::to_string(line) + ')' + Tail(" at ", file, '\\');
        return Write(m_module, std::ios::app, time + "--: " + std::string(message) + place + '\n');
    } catch (const std::exception&) {
        return false;
    }
}

bool CErrorLog::GetLogFilePath(std::filesystem::path& path, std::string_view module) {
    const std::filesystem::path library = Platform::ModulePath(module);
    if (library.empty()) {
        return false;
    }
    // The extension is added to the whole module name, so "A.dll" logs to "A.dll.log".
    path = library.parent_path() / (std::string(module) + ".log");
    return true;
}

bool CErrorLog::InitLogFile(std::string_view module) noexcept {
    m_module = module;
    try {
        const std::u8string executable = Platform::ExecutablePath().u8string();
        if (executable.empty()) {
            return false;
        }
        const Platform::LocalTime now = Platform::Now();
        std::string header = "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _\n";
        // Copies the UTF-8 bytes one by one from char8_t to char, without any conversion.
        header += std::string(executable.begin(), executable.end()) + '\n';
        header += std::to_string(now.Year) + "年" + TwoDigits(now.Month) + "月" + TwoDigits(now.Day) + "日\n\n";
        return Write(module, std::ios::trunc, header);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace QARN
