#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QARN::ReinforcementResource {

struct SQARNUserDefinedProperty {
    int Index = -1;
    std::wstring Text1;
    std::wstring Text2;
    std::wstring Text3;
};

/// User-defined reinforcement properties, which the list owns, at most one for each index.
/// A negative index is logged and refused.
class IQARNOtherReinforcementProperty {
public:
    virtual void FreeMyself() = 0;

    /// False when the index is taken.
    virtual bool AddUserDefinedProperty(int index, const std::wstring& text1, const std::wstring& text2,
                                        const std::wstring& text3) = 0;
    virtual SQARNUserDefinedProperty* GetUserDefinedPropertyByIndex(int index) const = 0;
    virtual std::vector<SQARNUserDefinedProperty*>& GetUserDefinedProperties() = 0;
    virtual bool RemoveUserDefinedPropertyByIndex(int index) = 0;
    virtual void ClearUserDefinedProperties() = 0;
    virtual std::uint32_t& GetAttr() = 0;
    virtual void SetAttr(const std::uint32_t& attr) = 0;

    /// Replaces the properties by copies. Null empties the list.
    virtual void CopyFrom(const IQARNOtherReinforcementProperty* other) = 0;
    virtual ~IQARNOtherReinforcementProperty() = default;
};

}  // namespace QARN::ReinforcementResource
