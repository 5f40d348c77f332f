/*
 * Keeps properties in sets, filed under a set type. A property is created first and then filed
 * with AddProperty; lookup and removal go by set and name. Invalid arguments are logged and
 * refused, while a set that does not exist is no error worth logging.
 */
#include "Product/Parameter/QARNPrivatePropertyCenter.h"

#include <algorithm>

#include "QARNModel/Refusal.h"
#include "Resource/Property/QARNPropertyFactory.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::Product {

// The new property belongs to no set yet; it can be found by name only after AddProperty.
PropertyResource::CQARNProperty* CQARNPrivatePropertyCenter::CreatePropertyObj(PropertyResource::EQARNPropertyType kind,
                                                                               const std::wstring& name) const {
    return PropertyResource::CQARNPropertyFactory::CreatePropertyByKind(kind, name);
}

bool CQARNPrivatePropertyCenter::AddProperty(EQARNPropertySetType set, PropertyResource::CQARNProperty* property) {
    if (set == EQARNPropertySetType::Invalid || !property) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    // Looks through all sets, not just the requested one, so the same object cannot be filed
    // twice, not even under different types. The refusal is not logged.
    if (std::ranges::any_of(*m_sets, [&](const auto& held) { return Contains(held.second, property); })) {
        return false;
    }
    (*m_sets)[set].push_back(property);
    return true;
}

bool CQARNPrivatePropertyCenter::RemovePropertyObj(EQARNPropertySetType set, const std::wstring& name) {
    if (set == EQARNPropertySetType::Invalid || name.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    // A set that does not exist counts as success, since the property is not in it anyway. The
    // test also keeps RemoveBelow from being called for such a set.
    return !m_sets->contains(set) || RemoveBelow(*m_sets, set, name, &PropertyResource::CQARNProperty::GetName);
}

bool CQARNPrivatePropertyCenter::RemovePropertySet(EQARNPropertySetType set) {
    if (set == EQARNPropertySetType::Invalid) {
        LogRefusal(Refusal::InvalidEnum);
        return false;
    }
    return Remove(*m_sets, set);
}

PropertyResource::CQARNProperty* CQARNPrivatePropertyCenter::GetPropertyObj(EQARNPropertySetType set,
                                                                            const std::wstring& name) const {
    if (set == EQARNPropertySetType::Invalid || name.empty()) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    // OrEmpty lets the search by name run even when the set does not exist.
    return Find(OrEmpty(Find(*m_sets, set)), name, &PropertyResource::CQARNProperty::GetName);
}

bool CQARNPrivatePropertyCenter::GetPropertySet(EQARNPropertySetType set, PropertySet& properties) const {
    // On this refusal the caller's list is left as it was.
    if (set == EQARNPropertySetType::Invalid) {
        LogRefusal(Refusal::InvalidEnum);
        return false;
    }
    return CopyOut(Find(*m_sets, set), properties);
}

}  // namespace QARN::Product
