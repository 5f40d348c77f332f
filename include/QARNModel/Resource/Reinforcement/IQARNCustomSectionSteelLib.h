#pragma once

#include <string>
#include <vector>

#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>

namespace QARN::ReinforcementResource {

/// A section steel that the user draws. The host makes it with `new`; it owns its points.
struct SQARNSectionSteel : NonCopyable {
    ~SQARNSectionSteel() { Free(Points); }

    std::wstring Name;
    std::wstring Text2;
    std::wstring Text3;
    std::vector<std::wstring> Texts1;
    std::vector<std::wstring> Texts2;
    std::vector<CQARNPosition*> Points;
    std::vector<double> Values1;
    std::vector<double> Values2;
};

/// A list of section steels, which it owns.
class IQARNCustomSectionSteelLib {
public:
    virtual ~IQARNCustomSectionSteelLib() = default;

    /// True when the library owns `record` afterwards; false for null, and when another record has its name.
    virtual bool AddSectionSteel(SQARNSectionSteel* record) = 0;
    virtual std::vector<SQARNSectionSteel*>& GetSectionSteels() = 0;
    virtual void FreeMyself() = 0;
};

}  // namespace QARN::ReinforcementResource
