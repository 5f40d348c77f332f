#pragma once

#include <map>
#include <string>
#include <vector>

#include <QARNModel/Product/Entity/IQARNSystemNode.h>
#include <QARNModel/Values.h>

namespace QARN::Interface {

/// The domain key that the manager refuses.
inline constexpr int kInvalidSystemDomain = -1;

struct SQARNMEPLayModeInfo {
    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
    std::wstring Text4{};
};

using SystemNodeMap = std::map<std::wstring, Product::IQARNSystemNode*>;
using MEPLayModeInfos = std::vector<SQARNMEPLayModeInfo*>;

/// The building-services systems by domain and name, the lay modes by floor, and lists of text tables by key.
/// The manager makes and owns them all, and a domain goes with its last system. A miss gives null or nothing;
/// `kInvalidSystemDomain`, an empty name and an empty floor are logged too.
class IQARNSystemMgr {
public:
    virtual void FreeMyself() = 0;

    /// The domain's node of that name, or else a new one.
    virtual Product::IQARNSystemNode* OnCreateSystemNode(int domain, const std::wstring& name) = 0;
    virtual bool RemoveDomain(int domain) = 0;
    virtual bool RemoveSystemNode(int domain, const std::wstring& name) = 0;
    virtual Product::IQARNSystemNode* GetSystemNode(int domain, const std::wstring& name) const = 0;
    virtual const SystemNodeMap& GetSystemNodesByDomainName(int domain) const = 0;
    virtual std::map<int, SystemNodeMap>& GetSystemNodes() = 0;
    virtual void ClearSystemNodes() = 0;
    virtual void ClearMEPLayModeInfos() = 0;
    virtual void ClearTextMapLists() = 0;

    /// Always a new record.
    virtual SQARNMEPLayModeInfo* OnCreateMEPLayModeInfo(const std::wstring& floor) = 0;
    virtual MEPLayModeInfos GetMEPLayModeInfoByFloor(const std::wstring& floor) const = 0;
    virtual std::map<std::wstring, MEPLayModeInfos>& GetMEPLayModeInfos() = 0;
    virtual void SetTextMapList(const int& key, const std::vector<TextTable>& list) = 0;
    virtual std::vector<TextTable> GetTextMapList(const int& key) const = 0;
    virtual std::map<int, std::vector<TextTable>>& GetTextMapLists() = 0;
    virtual ~IQARNSystemMgr() = default;
};

}  // namespace QARN::Interface
