/*
 * Manages a list of owned tree nodes. A new node is checked against the list, built by
 * CQARNTreeNodeFactory and then appended. Lookup and removal consider the direct entries, while
 * Clear and Collect descend into the trees below them.
 */
#include "Resource/Profile/ProfileForest.h"

#include <utility>

#include "Resource/Profile/QARNCustomProfileTreeNode.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Tree.h"

namespace QARN::ProfileResource {
namespace {

ProfileTreeNodes* ChildrenOf(IQARNCustomProfileTreeNode& node) {
    return &node.GetChildNodes();
}

}  // namespace

IQARNCustomProfileTreeNode* ProfileForest::AddNew(const std::wstring& id, const std::wstring& name,
                                                  EQARNProfileTreeNodeType type, IQARNCustomProfileTreeNode* parent) {
    // This list alone is searched, so the same identifier may occur under another parent.
    if (Find(m_nodes, id, &IQARNCustomProfileTreeNode::GetID)) {
        return nullptr;
    }
    // Owned from the moment it is created, so the node is not lost if appending throws.
    Owned<IQARNCustomProfileTreeNode> node(CQARNTreeNodeFactory::CreateTreeNode(id, name, type, parent));
    return node ? Append(m_nodes, std::move(node)) : nullptr;
}

IQARNCustomProfileTreeNode* ProfileForest::GetByID(const std::wstring& id, CallSite site) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID, site);
        return nullptr;
    }
    return Find(m_nodes, id, &IQARNCustomProfileTreeNode::GetID);
}

bool ProfileForest::RemoveByID(const std::wstring& id, CallSite site) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID, site);
        return false;
    }
    return Remove(m_nodes, id, &IQARNCustomProfileTreeNode::GetID);
}

void ProfileForest::Clear() {
    // ChildrenOf tells the helper how to descend, so nodes below the top level are reached too.
    FreeTrees(m_nodes, ChildrenOf);
}

void ProfileForest::Collect(ProfileTreeNodes& out, EQARNProfileTreeNodeType type) const {
    if (&out == &m_nodes) {
        return;
    }
    // `out` receives borrowed pointers: the nodes stay owned by their forests and go stale when
    // removed there.
    for (IQARNCustomProfileTreeNode* const node : FlattenTrees(m_nodes, ChildrenOf)) {
        if (node->GetNodeType() == type) {
            out.push_back(node);
        }
    }
}

}  // namespace QARN::ProfileResource
