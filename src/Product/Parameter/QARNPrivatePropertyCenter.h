/*
 * Keeps properties in sets keyed by EQARNPropertySetType, all in one map held by an Owning member.
 * Properties are addressed by set and name, and the map can also be handed out whole.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Parameter/IQARNPrivatePropertyCenter.h>

namespace QARN::Product {

class CQARNPrivatePropertyCenter final : public IQARNPrivatePropertyCenter {
public:
    void FreeMyself() override { delete this; }
    PropertyResource::CQARNProperty* CreatePropertyObj(PropertyResource::EQARNPropertyType kind,
                                                       const std::wstring& name) const override;
    bool AddProperty(EQARNPropertySetType set, PropertyResource::CQARNProperty* property) override;
    bool RemovePropertyObj(EQARNPropertySetType set, const std::wstring& name) override;
    bool RemovePropertySet(EQARNPropertySetType set) override;
    // Pointers and references taken from the map before this call must not be used after it.
    void ReleaseAllProperties() override { m_sets.Clear(); }
    PropertyResource::CQARNProperty* GetPropertyObj(EQARNPropertySetType set, const std::wstring& name) const override;
    bool GetPropertySet(EQARNPropertySetType set, PropertySet& properties) const override;
    // Hands out the live map, so edits by the caller change this object directly.
    std::map<EQARNPropertySetType, PropertySet>& GetPropertySets() override { return *m_sets; }

private:
    Owning<std::map<EQARNPropertySetType, PropertySet>> m_sets;
};

}  // namespace QARN::Product
