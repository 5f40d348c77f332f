#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QARNModel/Resource/Profile/IQARNCustomProfile.h>
#include <QARNModel/Resource/Reinforcement/IQARNCustomReinforcement.h>

namespace QARN::ProfileResource {

enum class EQARNProfileTreeNodeType : std::uint32_t {
    Plain = 0,
    Profile = 1,
    Reinforcement = 2,
    OtherPlain = 3,
    Invalid = 4,
};

class IQARNCustomProfileTreeNode;

using ProfileTreeNodes = std::vector<IQARNCustomProfileTreeNode*>;

/// A node in the forest of custom-profile templates. It owns its children, and finds only direct ones by identifier.
/// An empty identifier is refused, and logged by all but `IsExistChildNode`.
class IQARNCustomProfileTreeNode {
public:
    virtual void FreeMyself() = 0;
    virtual const std::wstring& GetID() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual std::wstring& GetName() = 0;
    virtual EQARNProfileTreeNodeType GetNodeType() const = 0;

    /// Null for a root.
    virtual IQARNCustomProfileTreeNode* GetParentNode() const = 0;

    /// Null when the identifier is taken or the type is unknown and, logged, for the type `Invalid`.
    virtual IQARNCustomProfileTreeNode* AddNewChildNode(const std::wstring& id, const std::wstring& name,
                                                        EQARNProfileTreeNodeType type) = 0;
    virtual IQARNCustomProfileTreeNode* GetChildNodeByID(const std::wstring& id) const = 0;
    virtual ProfileTreeNodes& GetChildNodes() = 0;
    virtual bool RemoveChildNodeByID(const std::wstring& id) = 0;
    virtual void RemoveAllChildNodes() = 0;
    virtual bool HasChildNodes() const = 0;
    virtual bool IsExistChildNode(const std::wstring& id) const = 0;

    /// What a profile node or a reinforcement node owns, made on request under the node's identifier. Null on other
    /// nodes.
    virtual IQARNCustomProfile* GetCustomProfile(bool create) = 0;
    virtual ReinforcementResource::IQARNCustomReinforcement* GetCustomReinforcement(bool create) = 0;

    virtual std::uint32_t& GetAttr() = 0;
    virtual void SetAttr(const std::uint32_t& attr) = 0;

    /// Appends the nodes of that type below this one, each before its children.
    virtual void CollectNodesOfType(ProfileTreeNodes& out, EQARNProfileTreeNodeType type) const = 0;
    virtual ~IQARNCustomProfileTreeNode() = default;
};

}  // namespace QARN::ProfileResource
