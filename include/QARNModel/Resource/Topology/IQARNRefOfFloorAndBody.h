#pragma once

#include <map>
#include <string>

#include <QARNModel/Values.h>

namespace QARN::TopologyResource {

/// A number for each floor, and the two floors that each body spans. Adding gives false for an empty identifier and for
/// one that is stored. Nothing here logs.
class IQARNRefOfFloorAndBody {
public:
    virtual void FreeMyself() = 0;
    virtual bool AddFloor(const std::wstring& floor, double value) = 0;

    /// Also removes the bodies that name the floor. False only while there is no floor at all.
    virtual bool RemoveFloor(const std::wstring& floor) = 0;

    /// A miss sets `value` to 0.
    virtual bool GetFloorValue(const std::wstring& floor, double& value) const = 0;
    virtual std::map<std::wstring, double>& GetFloorMap() = 0;

    /// Stores the pair REVERSED: `GetBody` gives (`floor2`, `floor1`).
    virtual bool AddBody(const std::wstring& body, const std::wstring& floor1, const std::wstring& floor2) = 0;
    virtual bool RemoveBody(const std::wstring& body) = 0;

    /// A miss empties both members of `floors`.
    virtual bool GetBody(const std::wstring& body, TextPair& floors) const = 0;
    virtual std::map<std::wstring, TextPair>& GetBodyMap() = 0;
    virtual ~IQARNRefOfFloorAndBody() = default;
};

}  // namespace QARN::TopologyResource
