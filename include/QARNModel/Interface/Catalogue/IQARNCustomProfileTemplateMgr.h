#pragma once

#include <string>

#include <QARNModel/Resource/Profile/IQARNCustomProfile.h>
#include <QARNModel/Resource/Profile/IQARNCustomProfileTreeNode.h>

namespace QARN::Interface {

/// The roots of the forest of custom-profile templates, which the manager owns. It finds only roots by identifier.
/// An empty identifier is refused, and logged by all but `OnCreateCustomProfile`.
class IQARNCustomProfileTemplateMgr {
public:
    virtual void FreeMyself() = 0;

    /// Null when the identifier is taken or the type is unknown and, logged, for the type `Invalid`.
    virtual ProfileResource::IQARNCustomProfileTreeNode* AddNewNodeToRoot(
        const std::wstring& id, const std::wstring& name, ProfileResource::EQARNProfileTreeNodeType type) = 0;
    virtual ProfileResource::IQARNCustomProfileTreeNode* GetChildNodeFromRoot(const std::wstring& id) const = 0;
    virtual ProfileResource::ProfileTreeNodes& GetChildNodes() = 0;
    virtual bool RemoveChildNodeFromRoot(const std::wstring& id) = 0;
    virtual void ClearChildNodes() = 0;
    virtual bool HasChildNodes() const = 0;
    virtual bool IsExistChild(const std::wstring& id) const = 0;

    /// Replaces `out` by the nodes of that type at any depth, each before its children. `Invalid` leaves it as it is.
    virtual void GetNodesByType(ProfileResource::ProfileTreeNodes& out,
                                ProfileResource::EQARNProfileTreeNodeType type) const = 0;

    /// A profile that belongs to no node. The caller owns it.
    virtual ProfileResource::IQARNCustomProfile* OnCreateCustomProfile(const std::wstring& id,
                                                                       const std::wstring& name) const = 0;
    virtual ~IQARNCustomProfileTemplateMgr() = default;
};

}  // namespace QARN::Interface
