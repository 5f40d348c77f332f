#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QARNModel/Resource/Property/QARNProperty.h>

namespace QARN::Product {

/// Names a set of properties. Every value but `Invalid` is the host's to use.
enum class EQARNPropertySetType : std::int32_t {
    Invalid = 4,
};

using PropertySet = std::vector<PropertyResource::CQARNProperty*>;

/// Host-defined properties in numbered sets, which the centre owns. Names may repeat; the first match wins.
/// The set `Invalid`, an empty name and a null property are logged and refused.
class IQARNPrivatePropertyCenter {
public:
    virtual void FreeMyself() = 0;

    /// A new property, which is the caller's until `AddProperty` accepts it. Null for an unknown kind.
    virtual PropertyResource::CQARNProperty* CreatePropertyObj(PropertyResource::EQARNPropertyType kind,
                                                               const std::wstring& name) const = 0;

    /// Takes `property`. False when any set holds it already.
    virtual bool AddProperty(EQARNPropertySetType set, PropertyResource::CQARNProperty* property) = 0;

    /// A set goes with its last property. True for an absent set, false for an absent name.
    virtual bool RemovePropertyObj(EQARNPropertySetType set, const std::wstring& name) = 0;
    virtual bool RemovePropertySet(EQARNPropertySetType set) = 0;
    virtual void ReleaseAllProperties() = 0;
    virtual PropertyResource::CQARNProperty* GetPropertyObj(EQARNPropertySetType set,
                                                            const std::wstring& name) const = 0;

    /// False, with `properties` unchanged, for an absent set.
    virtual bool GetPropertySet(EQARNPropertySetType set, PropertySet& properties) const = 0;
    virtual std::map<EQARNPropertySetType, PropertySet>& GetPropertySets() = 0;
    virtual ~IQARNPrivatePropertyCenter() = default;
};

}  // namespace QARN::Product
