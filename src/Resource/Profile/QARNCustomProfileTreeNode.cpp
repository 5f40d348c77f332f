/*
 * Implements the tree nodes and the factory that chooses their class by type. AddNewChildNode
 * validates its input and passes it to the child forest, which rejects a taken identifier and
 * calls the factory with this node as the parent. Profile and reinforcement nodes build their
 * content on request, under the node's own identifier.
 */
#include "Resource/Profile/QARNCustomProfileTreeNode.h"

#include "QARNModel/Refusal.h"
#include "Resource/Profile/QARNCustomProfile.h"
#include "Resource/Reinforcement/QARNCustomReinforcement.h"
#include "Support/Owned.h"

namespace QARN::ProfileResource {

// Records the parent but does not enter the node in the parent's children; AddNewChildNode does
// both.
CQARNCustomProfileTreeNode::CQARNCustomProfileTreeNode(const std::wstring& id, const std::wstring& name,
                                                       EQARNProfileTreeNodeType type,
                                                       IQARNCustomProfileTreeNode* parent)
    : m_id(id), m_name(name), m_type(type), m_parent(parent) {}

IQARNCustomProfileTreeNode* CQARNCustomProfileTreeNode::AddNewChildNode(const std::wstring& id,
                                                                        const std::wstring& name,
                                                                        EQARNProfileTreeNodeType type) {
    // The forest's AddNew does not test for an empty identifier, and such a child could not be
    // fetched or removed later, because GetByID and RemoveByID refuse an empty one.
    if (id.empty() || type == EQARNProfileTreeNodeType::Invalid) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    // Can still be null: a sibling with the same identifier blocks the new child.
    return m_children.AddNew(id, name, type, this);
}

IQARNCustomProfileTreeNode* CQARNCustomProfileTreeNode::GetChildNodeByID(const std::wstring& id) const {
    // Looks at direct children, not at deeper levels.
    return m_children.GetByID(id);
}

bool CQARNCustomProfileTreeNode::RemoveChildNodeByID(const std::wstring& id) {
    return m_children.RemoveByID(id);
}

void CQARNCustomProfileTreeNode::CollectNodesOfType(ProfileTreeNodes& out, EQARNProfileTreeNodeType type) const {
    // The search starts below this node, so the node itself is not reported even if its type
    // matches.
    m_children.Collect(out, type);
}

IQARNCustomProfile* CQARNProfileTreeNode::GetCustomProfile(bool create) {
    // The trailing arguments go to the constructor: the profile gets the node's identifier but not
    // its name. The node keeps ownership.
    return GetOrCreate<CQARNCustomProfile>(m_profile, create, GetID(), L"");
}

ReinforcementResource::IQARNCustomReinforcement* CQARNReinforcementTreeNode::GetCustomReinforcement(bool create) {
    return GetOrCreate<ReinforcementResource::CQARNCustomReinforcement>(m_reinforcement, create, GetID(), L"");
}

IQARNCustomProfileTreeNode* CQARNTreeNodeFactory::CreateTreeNode(const std::wstring& id, const std::wstring& name,
                                                                 EQARNProfileTreeNodeType type,
                                                                 IQARNCustomProfileTreeNode* parent) {
    // Without a default label, a compiler that warns about unhandled enumerators can point here
    // when a type is added. Values outside the enumeration reach the final return.
    switch (type) {
    // Both types share a class, and the stored type still tells them apart when nodes are
    // collected.
    case EQARNProfileTreeNodeType::Plain:
    case EQARNProfileTreeNodeType::OtherPlain:
        return new CQARNCustomProfileTreeNode(id, name, type, parent);
    case EQARNProfileTreeNodeType::Profile:
        return new CQARNProfileTreeNode(id, name, type, parent);
    case EQARNProfileTreeNodeType::Reinforcement:
        return new CQARNReinforcementTreeNode(id, name, type, parent);
    case EQARNProfileTreeNodeType::Invalid:
        break;
    }
    return nullptr;
}

}  // namespace QARN::ProfileResource
