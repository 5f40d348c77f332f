#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <QARNModel/SoftwareConfiguration/IQARNBiaoGaoNode.h>

namespace QARN::SoftwareConfiguration {

/// A category of elevations. Every value but `Invalid` is the host's to use.
enum class EQARNBiaoGaoCategory : std::int32_t {
    Invalid = -1,
};

using BiaoGaoNodeMap = std::map<EQARNBiaoGaoCategory, BiaoGaoNodes*>;

/// The project's trees of elevations by category, which it owns. It finds only roots by identifier, and a category goes
/// with its last root. The category `Invalid` and an empty identifier are logged and refused.
class IQARNHandleBiaoGaoSheZhi {
public:
    virtual void FreeMyself() = 0;

    /// With a parent, what its `AddChildBiaoGaoNode` gives. Without one, the category's root with that identifier, or
    /// else a new root of any type.
    virtual IQARNBiaoGaoNode* AddBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id,
                                             EQARNBiaoGaoNodeType type, IQARNBiaoGaoNode* parent) = 0;

    /// The category's roots. Null when it has none.
    virtual BiaoGaoNodes* GetBiaoGaoNode(EQARNBiaoGaoCategory category) const = 0;
    virtual IQARNBiaoGaoNode* GetBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id) const = 0;
    virtual BiaoGaoNodeMap& GetBiaoGaoNodeMap() = 0;
    virtual bool RemoveBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id) = 0;
    virtual void RemoveAllBiaoGaoNodes() = 0;
    virtual bool RemoveBiaoGaoNodes(EQARNBiaoGaoCategory category) = 0;
    virtual bool IsExistBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id) const = 0;
    virtual bool IsExistBiaoGaoNodes(EQARNBiaoGaoCategory category) const = 0;

    /// The value starts at 104.
    virtual std::uint32_t GetSheZhiValue() const = 0;
    virtual void SetSheZhiValue(std::uint32_t value) = 0;
    virtual ~IQARNHandleBiaoGaoSheZhi() = default;
};

}  // namespace QARN::SoftwareConfiguration
