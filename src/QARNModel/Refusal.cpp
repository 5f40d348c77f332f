#include "QARNModel/Refusal.h"

#include <algorithm>
#include <string>

#include "QARNModel/ErrorLog.h"

namespace QARN {
namespace {

const char* MessageOf(Refusal refusal) {
    switch (refusal) {
    case Refusal::EmptyID:
        return "The Concrete Parameter is invalid for ID is empty";
    case Refusal::InvalidEnum:
        return "The Concrete Parameter is invalid for Enum variable is invalid";
    case Refusal::NullPointer:
        return "The Concrete Parameter is invalid for pointer is null";
    case Refusal::InvalidIndex:
        return "The Concrete Parameter is invalid for Index is invalid";
    case Refusal::Invalid:
        break;
    }
    return "The Concrete Parameter is invalid";
}

}  // namespace

void LogRefusal(Refusal refusal, CallSite site) {
    // The log shows the operation only after a ':' and the file only after a '\', and compilers promise neither.
    const std::string method = std::string("::") + site.Operation;
    std::string file = std::string("\\") + site.File;
    std::replace(file.begin(), file.end(), '/', '\\');
    CErrorLog::GetInstance().WriteLog(MessageOf(refusal), method, site.Line, file);
}

}  // namespace QARN
