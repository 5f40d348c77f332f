#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include <QARNModel/Values.h>

namespace QARN::Interface {

/// What the host has marked as invalid: identifiers by key, named lists, and pairs. Nothing here logs.
class IQARNInvalidDataMgr {
public:
    virtual void FreeMyself() = 0;

    /// An empty identifier is ignored.
    virtual void AddInvalidData(int key, const std::wstring& id) = 0;

    /// An empty key or list is ignored.
    virtual void SetInvalidDataList(const std::wstring& key, const std::list<std::wstring>& values) = 0;
    virtual void AddInvalidDataPair(const std::wstring& first, const std::wstring& second) = 0;
    virtual std::map<int, std::vector<std::wstring>>& GetInvalidDataMap() = 0;
    virtual std::map<std::wstring, std::list<std::wstring>>& GetInvalidDataListMap() = 0;
    virtual std::vector<TextPair>& GetInvalidDataPairs() = 0;

    /// The named lists stay.
    virtual void ClearInvalidData() = 0;
    virtual ~IQARNInvalidDataMgr() = default;
};

}  // namespace QARN::Interface
