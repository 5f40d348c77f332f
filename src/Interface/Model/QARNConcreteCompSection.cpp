#include "Interface/Model/QARNConcreteCompSection.h"

#include <algorithm>

#include <QARNModel/Product/QARNElementFactory.h>

#include "Product/Component/SubComponentIndex.h"
#include "QARNModel/QARNCompTypeRegistry.h"
#include "QARNModel/Refusal.h"
#include "Support/Lookup.h"

namespace QARN::Interface {
namespace {

/// Unlike the component's own `GetBigComponentType`, this answers for every domain.
Product::EQARNBigComponentType CategoryOf(const Product::CQARNComponentElement& component) {
    return Product::BigCategoryOf(component.GetElementType());
}

}  // namespace

Product::CQARNComponentElement* CQARNConcreteCompSection::OnCreateComponent(const std::wstring& id,
                                                                            DomainResource::EQARNDomainType domain,
                                                                            Product::EQARNComponentType type) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    if (type == Product::EQARNComponentType::None) {
        LogRefusal(Refusal::InvalidEnum);
        return nullptr;
    }
    const auto place = m_components->lower_bound(id);
    if (place != m_components->end() && place->first == id) {
        return place->second;
    }
    if (Product::CQARNComponentElement* const subComponent = FindSubComponent(id)) {
        return subComponent;
    }
    Product::CQARNComponentElement* const component = Product::CQARNElementFactory::OnCreateComponent(id, domain, type);
    if (component) {
        m_keys.emplace(component, &m_components->emplace_hint(place, id, component)->first);
    }
    return component;
}

void CQARNConcreteCompSection::AddComponent(Product::CQARNComponentElement* component) {
    if (!component) {
        return;
    }
    if (const auto [entry, added] = m_components->try_emplace(component->GetElementID(), component); added) {
        m_keys.emplace(component, &entry->first);
    }
}

Product::CQARNComponentElement* CQARNConcreteCompSection::GetComponentByID(const std::wstring& id) const {
    if (id.empty()) {
        return nullptr;
    }
    Product::CQARNComponentElement* const stored = Find(*m_components, id);
    return stored ? stored : FindSubComponent(id);
}

bool CQARNConcreteCompSection::IsExistComponent(const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return GetComponentByID(id) != nullptr;
}

Product::CQARNComponentElement* CQARNConcreteCompSection::GetSubComponentByID(const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return FindSubComponent(id);
}

bool CQARNConcreteCompSection::IsExistSubComponent(const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return FindSubComponent(id) != nullptr;
}

void CQARNConcreteCompSection::GetComponentsGroupedByBigType(std::vector<SQARNBigTypeComponents>& groups) const {
    groups.clear();
    for (const auto& entry : *m_components) {
        const Product::EQARNBigComponentType category = CategoryOf(*entry.second);
        auto group = std::ranges::find(groups, category, &SQARNBigTypeComponents::BigType);
        if (group == groups.end()) {
            group = groups.insert(group, {category, {}});
        }
        group->Components.insert(group->Components.end(), entry);
    }
}

void CQARNConcreteCompSection::GetComponentsByBigType(Product::EQARNBigComponentType category,
                                                      Product::ComponentMap& components) const {
    components.clear();
    for (const auto& entry : *m_components) {
        if (CategoryOf(*entry.second) == category) {
            components.insert(components.end(), entry);
        }
    }
}

bool CQARNConcreteCompSection::RemoveComponentByID(const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    const auto entry = m_components->find(id);
    if (entry == m_components->end()) {
        return RemoveSubComponentByID(id);
    }
    RemoveEntry(entry);
    return true;
}

bool CQARNConcreteCompSection::RemoveComponentByType(Product::EQARNComponentType type) {
    if (type == Product::EQARNComponentType::None) {
        LogRefusal(Refusal::InvalidEnum);
        return false;
    }
    if (m_components->empty()) {
        return false;
    }
    RemoveWhere([type](const auto& component) { return component.GetElementType() == type; });
    return true;
}

bool CQARNConcreteCompSection::RemoveSubComponentByID(const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    const Product::CQARNComponentElement* const found = FindSubComponent(id);
    return found && found->GetParentComponent()->RemoveSubComponentByID(id);
}

void CQARNConcreteCompSection::ClearComponents() {
    m_keys.clear();
    m_components.Clear();
}

bool CQARNConcreteCompSection::RemoveComponentByBigType(Product::EQARNBigComponentType category) {
    if (category == Product::EQARNBigComponentType::None) {
        return false;
    }
    RemoveWhere([category](const auto& component) { return CategoryOf(component) == category; });
    return true;
}

void CQARNConcreteCompSection::DetachComponents() {
    m_keys.clear();
    m_components.Detach();
}

void CQARNConcreteCompSection::AddComponents(const std::list<Product::CQARNComponentElement*>& components) {
    for (Product::CQARNComponentElement* const component : components) {
        AddComponent(component);
    }
}

Product::CQARNComponentElement* CQARNConcreteCompSection::FindSubComponent(const std::wstring& id) const {
    return Product::SubComponentIndex::FindBelow(
        *m_components, id,
        [this](const Product::CQARNComponentElement& component) { return Find(m_keys, &component); });
}

void CQARNConcreteCompSection::RemoveEntry(Product::ComponentMap::iterator entry) {
    const Owned<Product::CQARNComponentElement> component(entry->second);
    m_keys.erase(component.get());
    m_components->erase(entry);
}

void CQARNConcreteCompSection::RemoveWhere(const std::function<bool(const Product::CQARNComponentElement&)>& matches) {
    for (auto next = m_components->begin(); next != m_components->end();) {
        if (const auto entry = next++; matches(*entry->second)) {
            RemoveEntry(entry);
        }
    }
}

}  // namespace QARN::Interface
