/*
 * Declares the node classes of a profile tree and the factory that makes them. The base class
 * carries the identity, the parent link and the children; two derived classes add a profile or a
 * reinforcement. Ownership runs downwards through ProfileForest, and the parent pointer is just a
 * way back. Callers can ask any node for either content and get null where the class has none.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Profile/IQARNCustomProfileTreeNode.h>
#include <QARNModel/Values.h>

#include "Resource/Profile/ProfileForest.h"

namespace QARN::ProfileResource {

class CQARNCustomProfileTreeNode : public IQARNCustomProfileTreeNode {
public:
    CQARNCustomProfileTreeNode(const std::wstring& id, const std::wstring& name, EQARNProfileTreeNodeType type,
                               IQARNCustomProfileTreeNode* parent);

    // Meant for a node that no forest owns. A child is removed through its parent, whose list
    // would otherwise keep a stale pointer.
    void FreeMyself() override { delete this; }
    // Has no setter, since a changed identifier could clash with a sibling's.
    const std::wstring& GetID() const override { return m_id; }
    void SetName(const std::wstring& name) override { m_name = name; }
    std::wstring& GetName() override { return m_name; }
    EQARNProfileTreeNodeType GetNodeType() const override { return m_type; }
    IQARNCustomProfileTreeNode* GetParentNode() const override { return m_parent; }
    IQARNCustomProfileTreeNode* AddNewChildNode(const std::wstring& id, const std::wstring& name,
                                                EQARNProfileTreeNodeType type) override;
    IQARNCustomProfileTreeNode* GetChildNodeByID(const std::wstring& id) const override;
    // Direct changes skip the checks of AddNewChildNode, and a node placed here becomes owned by
    // the forest.
    ProfileTreeNodes& GetChildNodes() override { return *m_children; }
    bool RemoveChildNodeByID(const std::wstring& id) override;
    void RemoveAllChildNodes() override { m_children.Clear(); }
    bool HasChildNodes() const override { return !(*m_children).empty(); }
    // The empty case is settled first, so such a question is answered with false and not logged as
    // a refusal by GetByID.
    bool IsExistChildNode(const std::wstring& id) const override { return !id.empty() && GetChildNodeByID(id); }
    // A base node has nothing to create, so null is returned even when creation is asked for.
    IQARNCustomProfile* GetCustomProfile(bool /*create*/) override { return nullptr; }
    ReinforcementResource::IQARNCustomReinforcement* GetCustomReinforcement(bool /*create*/) override {
        return nullptr;
    }
    std::uint32_t& GetAttr() override { return m_attr; }
    void SetAttr(const std::uint32_t& attr) override { m_attr = attr; }
    void CollectNodesOfType(ProfileTreeNodes& out, EQARNProfileTreeNodeType type) const override;

private:
    std::wstring m_id;
    std::wstring m_name;
    EQARNProfileTreeNodeType m_type;
    std::uint32_t m_attr = kDefaultAttr;
    // Not owned and never updated after construction, so a node must not outlive its parent or be
    // moved under another one.
    IQARNCustomProfileTreeNode* m_parent;
    // Clears itself on destruction, so deleting a node takes its whole subtree along.
    ProfileForest m_children;
};

// The inherited constructor accepts any type without a check; the factory picks this class for
// `Profile` alone.
class CQARNProfileTreeNode final : public CQARNCustomProfileTreeNode {
public:
    using CQARNCustomProfileTreeNode::CQARNCustomProfileTreeNode;

    IQARNCustomProfile* GetCustomProfile(bool create) override;

private:
    // Empty until GetCustomProfile is asked to create it, and released together with the node.
    Owned<IQARNCustomProfile> m_profile;
};

// Reached through the factory for `Reinforcement`. Asking it for a profile still gives null,
// because it does not override GetCustomProfile.
class CQARNReinforcementTreeNode final : public CQARNCustomProfileTreeNode {
public:
    using CQARNCustomProfileTreeNode::CQARNCustomProfileTreeNode;

    ReinforcementResource::IQARNCustomReinforcement* GetCustomReinforcement(bool create) override;

private:
    Owned<ReinforcementResource::IQARNCustomReinforcement> m_reinforcement;
};

// Lets ProfileForest create nodes without knowing the concrete classes. It does not check
// identifiers; that is left to the callers.
class CQARNTreeNodeFactory {
public:
    /// A new node, which the caller owns. Null for the type `Invalid` and for unknown ones.
    static IQARNCustomProfileTreeNode* CreateTreeNode(const std::wstring& id, const std::wstring& name,
                                                      EQARNProfileTreeNodeType type,
                                                      IQARNCustomProfileTreeNode* parent);
};

}  // namespace QARN::ProfileResource
