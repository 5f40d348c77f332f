#pragma once

#include <string>
#include <vector>

#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>

namespace QARN::ReinforcementResource {

/// A steel section that the user defines. The host makes it with `new`; it owns the objects of both lists.
struct SQARNUserSteelRecord : NonCopyable {
    ~SQARNUserSteelRecord() { Free(Objects1, Objects2); }

    std::wstring Name;
    std::wstring Text2;
    std::vector<CQARNGeometryObject*> Objects1;
    std::vector<CQARNGeometryObject*> Objects2;
    std::vector<std::wstring> Texts;
};

/// A named list of steel records, which it owns.
class IQARNUserSteelLib {
public:
    virtual ~IQARNUserSteelLib() = default;
    virtual std::wstring& GetText1() = 0;
    virtual void SetText1(const std::wstring& text) = 0;
    virtual std::wstring& GetLibName() = 0;
    virtual void SetLibName(const std::wstring& name) = 0;

    /// True when the library owns `record` afterwards; false for null, and when another record has its name.
    virtual bool AddSteelRecord(SQARNUserSteelRecord* record) = 0;
    virtual std::vector<SQARNUserSteelRecord*>& GetSteelRecords() = 0;
    virtual void FreeMyself() = 0;
};

}  // namespace QARN::ReinforcementResource
