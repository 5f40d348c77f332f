#pragma once

#include <string>

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Profile/IQARNCustomProfileTreeNode.h>

#include "QARNModel/Refusal.h"

namespace QARN::ProfileResource {

/// The children of a node or the roots of the manager: owned nodes, no two with the same identifier.
class ProfileForest : NonCopyable {
public:
    ~ProfileForest() { Clear(); }

    ProfileTreeNodes& operator*() { return m_nodes; }
    const ProfileTreeNodes& operator*() const { return m_nodes; }

    /// Null when the identifier is taken or the type makes no node.
    IQARNCustomProfileTreeNode* AddNew(const std::wstring& id, const std::wstring& name, EQARNProfileTreeNodeType type,
                                       IQARNCustomProfileTreeNode* parent);

    /// An empty identifier is logged and refused.
    IQARNCustomProfileTreeNode* GetByID(const std::wstring& id, CallSite site = CallSite::Here()) const;
    bool RemoveByID(const std::wstring& id, CallSite site = CallSite::Here());

    void Clear();

    /// Appends the nodes of that type at any depth, unless `out` is this very list, which would then own them twice.
    void Collect(ProfileTreeNodes& out, EQARNProfileTreeNodeType type) const;

private:
    ProfileTreeNodes m_nodes;
};

}  // namespace QARN::ProfileResource
