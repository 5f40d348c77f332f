/*
 * Keeps a section's components in a map by identifier, with a hash table over the map's entries
 * for quick lookup. Storing a component also writes the section's mark and the address of its map
 * key into it, so the section still knows its own components after their identifiers change.
 * General lookups try the top level first, then the sub-components below it. Map and table must
 * change together: Store and RemoveEntry see to a single entry, Forget to a change of the whole.
 */
#include "Interface/Model/QARNConcreteCompSection.h"

#include <algorithm>

#include <QARNModel/Product/QARNElementFactory.h>

#include "Product/Component/SubComponentIndex.h"
#include "QARNModel/QARNCompTypeRegistry.h"
#include "QARNModel/Refusal.h"
#include "Support/Lookup.h"

namespace QARN::Interface {
namespace {

// Takes a view, so a map key and a caller's string hash alike and neither is copied.
std::size_t Hash(std::wstring_view id) {
    return std::hash<std::wstring_view>()(id);
}

/// A mark that no section of the process has had before.
std::uint64_t NewMark() {
    // The first mark is 1 and the next 2, so 0 is not given to a section.
    static std::uint64_t last = 0;
    return ++last;
}

/// Unlike the component's own `GetBigComponentType`, this answers for every domain.
Product::EQARNBigComponentType CategoryOf(const Product::CQARNComponentElement& component) {
    return Product::BigCategoryOf(component.GetElementType());
}

}  // namespace

CQARNConcreteCompSection::CQARNConcreteCompSection() : m_mark(NewMark()) {}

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
    // An identifier already in use, on the top level or by a sub-component, returns that
    // component, whatever domain and type were asked for.
    if (Product::CQARNComponentElement* const stored = GetComponentByID(id)) {
        return stored;
    }
    // Room in the table is made before the map changes, so that a failure here leaves the two in
    // step.
    m_byKey.MakeRoom();
    // The local owner deletes the component if storing it throws. Once the map holds it, release
    // gives up this second claim; if the factory made nothing, release returns null.
    Owned<Product::CQARNComponentElement> component(Product::CQARNElementFactory::OnCreateComponent(id, domain, type));
    if (component) {
        Store(*m_components->emplace(id, component.get()).first);
    }
    return component.release();
}

void CQARNConcreteCompSection::AddComponent(Product::CQARNComponentElement* component) {
    if (!component) {
        return;
    }
    m_byKey.MakeRoom();
    // If the identifier is taken, try_emplace changes nothing and Store is skipped, so the section
    // neither marks nor takes the component.
    if (const auto [entry, added] = m_components->try_emplace(component->GetElementID(), component); added) {
        Store(*entry);
    }
}

Product::CQARNComponentElement* CQARNConcreteCompSection::GetComponentByID(const std::wstring& id) const {
    if (id.empty()) {
        return nullptr;
    }
    const Entry* const entry = FindEntry(id);
    return entry ? entry->second : FindSubComponent(id);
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
            // The result of insert is kept because growth may move the vector and invalidate older
            // iterators. Groups stand in the order in which their categories first appear:
            // categories X, Y, X give X with two components, then Y with one.
            group = groups.insert(group, {category, {}});
        }
        // Entries arrive in the map's own order, so the end is the right hint for each insertion.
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
    if (!FindEntry(id)) {
        return RemoveSubComponentByID(id);
    }
    // FindEntry gives a pointer to the entry, but erasing needs an iterator, hence the second
    // search.
    RemoveEntry(m_components->find(id));
    return true;
}

bool CQARNConcreteCompSection::RemoveComponentByType(Product::EQARNComponentType type) {
    if (type == Product::EQARNComponentType::None) {
        LogRefusal(Refusal::InvalidEnum);
        return false;
    }
    // An empty section returns false. Otherwise the result is true even if no component has this
    // type.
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
    // The parent holds the sub-component, so the parent removes it; the section's map and table
    // have no entry to update.
    return found && found->GetParentComponent()->RemoveSubComponentByID(id);
}

CQARNConcreteCompSection::~CQARNConcreteCompSection() {
    // Leaves the map empty, so the member destructors that follow find no component to free.
    ClearComponents();
}

void CQARNConcreteCompSection::ClearComponents() {
    // The table points into the map, so it is emptied before the entries go. The new mark also
    // makes KeyOf return null for components still waiting to be freed.
    Forget();
    // Each component goes with its entry, in one pass over the map.
    for (auto entry = m_components->begin(); entry != m_components->end();) {
        Free(entry->second);
        entry = m_components->erase(entry);
    }
}

bool CQARNConcreteCompSection::RemoveComponentByBigType(Product::EQARNBigComponentType category) {
    if (category == Product::EQARNBigComponentType::None) {
        return false;
    }
    RemoveWhere([category](const auto& component) { return CategoryOf(component) == category; });
    return true;
}

void CQARNConcreteCompSection::DetachComponents() {
    // Detached components live on with the address of their old map key. The new mark keeps KeyOf
    // from returning that address.
    Forget();
    m_components.Detach();
}

void CQARNConcreteCompSection::AddComponents(const std::list<Product::CQARNComponentElement*>& components) {
    for (Product::CQARNComponentElement* const component : components) {
        AddComponent(component);
    }
}

Product::CQARNComponentElement* CQARNConcreteCompSection::FindSubComponent(const std::wstring& id) const {
    return Product::SubComponentIndex::FindBelow(
        *m_components, id, [this](const Product::CQARNComponentElement& component) { return KeyOf(component); });
}

CQARNConcreteCompSection::Entry* CQARNConcreteCompSection::FindEntry(std::wstring_view id) const {
    // Different identifiers can share a hash, so the full key is compared as well.
    return m_byKey.Find(Hash(id), [id](const Entry* entry) { return entry->first == id; });
}

const std::wstring* CQARNConcreteCompSection::KeyOf(const Product::CQARNComponentElement& component) const {
    // The key pointer may be used only if the mark matches, as it may otherwise belong to another
    // section or to an entry that is gone. A component stored under mark 5 gives null once the
    // section has moved on to mark 6.
    return component.m_sectionMark == m_mark ? component.m_sectionKey : nullptr;
}

void CQARNConcreteCompSection::Store(Entry& entry) {
    // Table and component both keep addresses inside the entry, so entries must stay in place
    // while others come and go.
    m_byKey.Insert(Hash(entry.first), &entry);
    entry.second->m_sectionMark = m_mark;
    entry.second->m_sectionKey = &entry.first;
}

void CQARNConcreteCompSection::RemoveEntry(Product::ComponentMap::iterator entry) {
    // Declared first so that the component is deleted last, when neither map nor table refers to
    // it. The table is updated before the map because the hash is read from the key, which erase
    // destroys.
    const Owned<Product::CQARNComponentElement> component(entry->second);
    m_byKey.Erase(Hash(entry->first), &*entry);
    m_components->erase(entry);
}

void CQARNConcreteCompSection::Forget() {
    m_byKey.Clear();
    m_mark = NewMark();
}

void CQARNConcreteCompSection::RemoveWhere(const std::function<bool(const Product::CQARNComponentElement&)>& matches) {
    for (auto next = m_components->begin(); next != m_components->end();) {
        // The iterator moves on before RemoveEntry erases the current entry and makes its iterator
        // invalid.
        if (const auto entry = next++; matches(*entry->second)) {
            RemoveEntry(entry);
        }
    }
}

}  // namespace QARN::Interface
