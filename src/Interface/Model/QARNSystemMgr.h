/*
 * Holds three independent collections: system nodes by domain and name, lay mode records by floor,
 * and text tables by integer key. Each has its own clear call, so emptying one leaves the other
 * two alone. The getters that return non-const references expose the stored maps, and edits made
 * through them skip the checks in the create and remove calls.
 */
#pragma once

#include <QARNModel/Interface/Model/IQARNSystemMgr.h>
#include <QARNModel/Ownership.h>

#include "QARNModel/Refusal.h"

namespace QARN::Interface {

class CQARNSystemMgr final : public IQARNSystemMgr {
public:
    void FreeMyself() override { delete this; }
    Product::IQARNSystemNode* OnCreateSystemNode(int domain, const std::wstring& name) override;
    bool RemoveDomain(int domain) override;
    bool RemoveSystemNode(int domain, const std::wstring& name) override;
    Product::IQARNSystemNode* GetSystemNode(int domain, const std::wstring& name) const override;
    const SystemNodeMap& GetSystemNodesByDomainName(int domain) const override;
    std::map<int, SystemNodeMap>& GetSystemNodes() override { return *m_nodes; }
    void ClearSystemNodes() override { m_nodes.Clear(); }
    void ClearMEPLayModeInfos() override { m_layModes.Clear(); }
    void ClearTextMapLists() override { m_textMapLists.clear(); }
    SQARNMEPLayModeInfo* OnCreateMEPLayModeInfo(const std::wstring& floor) override;
    MEPLayModeInfos GetMEPLayModeInfoByFloor(const std::wstring& floor) const override;
    std::map<std::wstring, MEPLayModeInfos>& GetMEPLayModeInfos() override { return *m_layModes; }
    // Replaces the whole list under an existing key instead of adding to it: two calls with key 4
    // leave just the second list.
    void SetTextMapList(const int& key, const std::vector<TextTable>& list) override {
        m_textMapLists.insert_or_assign(key, list);
    }
    std::vector<TextTable> GetTextMapList(const int& key) const override;
    std::map<int, std::vector<TextTable>>& GetTextMapLists() override { return m_textMapLists; }

private:
    const SystemNodeMap& NodesOf(int domain, CallSite site = CallSite::Here()) const;

    Owning<std::map<int, SystemNodeMap>> m_nodes;
    Owning<std::map<std::wstring, MEPLayModeInfos>> m_layModes;
    std::map<int, std::vector<TextTable>> m_textMapLists;
};

}  // namespace QARN::Interface
