#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QARN::SoftwareConfiguration {

/// The type of an elevation node. The values are the host's, except that no child may be `RootOnly`.
enum class EQARNBiaoGaoNodeType : std::uint32_t {
    RootOnly = 3,
};

class IQARNBiaoGaoNode;

using BiaoGaoNodes = std::vector<IQARNBiaoGaoNode*>;

/// A node in a tree of elevations. It owns its children, and finds only direct ones by identifier.
/// An empty identifier is logged and refused.
class IQARNBiaoGaoNode {
public:
    virtual void FreeMyself() = 0;

    /// The child with that identifier, whatever its type, or else a new one. The type `RootOnly` is logged and refused.
    virtual IQARNBiaoGaoNode* AddChildBiaoGaoNode(const std::wstring& id, EQARNBiaoGaoNodeType type) = 0;
    virtual IQARNBiaoGaoNode* GetChildBiaoGaoNode(const std::wstring& id) const = 0;
    virtual BiaoGaoNodes& GetChildBiaoGaoNodes() = 0;

    /// This and `IsExistChild` also log when the node has no children.
    virtual bool RemoveChild(const std::wstring& id) = 0;
    virtual void RemoveAllChildren() = 0;
    virtual bool IsExistChild(const std::wstring& id) const = 0;
    virtual bool HasChildren() const = 0;
    virtual const std::wstring& GetID() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual std::wstring& GetName() = 0;
    virtual EQARNBiaoGaoNodeType GetNodeType() const = 0;

    /// Null for a root.
    virtual IQARNBiaoGaoNode* GetParentNode() const = 0;
    virtual ~IQARNBiaoGaoNode() = default;
};

}  // namespace QARN::SoftwareConfiguration
