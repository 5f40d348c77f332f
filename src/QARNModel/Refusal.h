#pragma once

namespace QARN {

/// Which of the log's five messages a refusal writes.
enum class Refusal {
    Invalid,
    EmptyID,
    InvalidEnum,
    NullPointer,
    InvalidIndex,
};

/// The operation, line and file that a log line names.
///
/// As a default argument, `Here()` describes the caller. A helper that checks for several operations takes
/// `CallSite site = CallSite::Here()` and passes it on, so that the line names the operation that the host called.
/// The caller must be neither a lambda nor a function template, whose names the compiler decorates.
struct CallSite {
    static constexpr CallSite Here(const char* operation = __builtin_FUNCTION(), int line = __builtin_LINE(),
                                   const char* file = __builtin_FILE()) {
        return {operation, line, file};
    }

    const char* Operation;
    int Line;
    const char* File;
};

/// Writes the one log line of a refused call.
void LogRefusal(Refusal refusal, CallSite site = CallSite::Here());

}  // namespace QARN
