/*
 * Stores, finds and removes system nodes held per domain and then per name, along with lay mode
 * records per floor and text tables per integer key. Accepts guards the node calls that take a
 * name, and NodesOf is the shared read path to a domain's map. Refused input is logged and
 * answered with null, false or an empty collection.
 */
#include "Interface/Model/QARNSystemMgr.h"

#include "Product/Entity/QARNSystemNode.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::Interface {
namespace {

bool Accepts(int domain, const std::wstring& name, CallSite site = CallSite::Here()) {
    if (domain == kInvalidSystemDomain || name.empty()) {
        LogRefusal(Refusal::InvalidEnum, site);
        return false;
    }
    return true;
}

}  // namespace

Product::IQARNSystemNode* CQARNSystemMgr::OnCreateSystemNode(int domain, const std::wstring& name) {
    // The test must come before operator[], which would otherwise insert an empty map for a
    // refused domain.
    return Accepts(domain, name) ? &FindOrCreate<Product::CQARNSystemNode>((*m_nodes)[domain], name, name) : nullptr;
}

bool CQARNSystemMgr::RemoveDomain(int domain) {
    // An unknown domain and one whose node map is empty both give false; NodesOf logs the invalid
    // domain.
    return !NodesOf(domain).empty() && Remove(*m_nodes, domain);
}

bool CQARNSystemMgr::RemoveSystemNode(int domain, const std::wstring& name) {
    return Accepts(domain, name) && RemoveBelow(*m_nodes, domain, name);
}

Product::IQARNSystemNode* CQARNSystemMgr::GetSystemNode(int domain, const std::wstring& name) const {
    // Accepts has already refused and logged an invalid domain, so NodesOf does not log it a
    // second time.
    return Accepts(domain, name) ? Find(NodesOf(domain), name) : nullptr;
}

const SystemNodeMap& CQARNSystemMgr::GetSystemNodesByDomainName(int domain) const {
    return NodesOf(domain);
}

SQARNMEPLayModeInfo* CQARNSystemMgr::OnCreateMEPLayModeInfo(const std::wstring& floor) {
    if (floor.empty()) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    // operator[] adds the floor's list on first use, which is why an empty floor is turned away
    // above.
    return AppendNew((*m_layModes)[floor]);
}

MEPLayModeInfos CQARNSystemMgr::GetMEPLayModeInfoByFloor(const std::wstring& floor) const {
    if (floor.empty()) {
        LogRefusal(Refusal::Invalid);
        return {};
    }
    return OrEmpty(Find(*m_layModes, floor));
}

std::vector<TextTable> CQARNSystemMgr::GetTextMapList(const int& key) const {
    return OrEmpty(Find(m_textMapLists, key));
}

const SystemNodeMap& CQARNSystemMgr::NodesOf(int domain, CallSite site) const {
    if (domain == kInvalidSystemDomain) {
        LogRefusal(Refusal::InvalidEnum, site);
        return Empty<SystemNodeMap>();
    }
    return OrEmpty(Find(*m_nodes, domain));
}

}  // namespace QARN::Interface
