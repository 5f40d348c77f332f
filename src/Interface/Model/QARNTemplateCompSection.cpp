/*
 * Manages template components in a map keyed by their ID, either built here or handed in by a
 * caller. Lookup also reaches into sub-components, while removal by ID works on the map's own
 * keys. An empty ID or the None type passed as an argument is logged and refused.
 */
#include "Interface/Model/QARNTemplateCompSection.h"

#include <QARNModel/Product/QARNElement.h>

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::Interface {

Product::CQARNTemplateComponent* CQARNTemplateCompSection::CreateTemplateComponent(Product::EQARNComponentType type,
                                                                                   const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return &FindOrCreate(*m_templates, id, type, id, nullptr);
}

bool CQARNTemplateCompSection::AddTemplateComponent(Product::CQARNTemplateComponent* component) {
    // try_emplace keeps the entry already stored under that ID, so a second component with the
    // same ID gives false and is not taken into the map. Null gives false before GetElementID is
    // called.
    return component && m_templates->try_emplace(component->GetElementID(), component).second;
}

Product::CQARNTemplateComponent* CQARNTemplateCompSection::GetTemplateComponentByID(const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    Product::CQARNTemplateComponent* found = Find(*m_templates, id);
    // Runs just when no key matched: asks the templates in key order for a sub-component with this
    // ID and stops at the first hit. Null entries are stepped over.
    for (auto entry = m_templates->begin(); !found && entry != m_templates->end(); ++entry) {
        found = entry->second ? entry->second->GetSubComponentByID(id) : nullptr;
    }
    return found;
}

bool CQARNTemplateCompSection::RemoveTemplateComponentByID(const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_templates, id);
}

bool CQARNTemplateCompSection::RemoveTemplateComponentByType(Product::EQARNComponentType type) {
    if (type == Product::EQARNComponentType::None) {
        LogRefusal(Refusal::InvalidEnum);
        return false;
    }
    RemoveAll(*m_templates, type, &Product::CQARNElement::GetElementType);
    // True means the type was accepted, even when no template had it.
    return true;
}

void CQARNTemplateCompSection::AddTemplateComponents(const std::list<Product::CQARNTemplateComponent*>& components) {
    for (Product::CQARNTemplateComponent* const component : components) {
        AddTemplateComponent(component);
    }
}

}  // namespace QARN::Interface
