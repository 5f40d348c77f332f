/*
 * Creates axis grids, templates and entities for callers, and keeps those that are handed back,
 * most of them in maps by identifier. Creating stores nothing: an object enters the manager
 * through a separate store or add call. Concrete grids may point at templates, so taking a
 * template out also makes those grids drop their pointer to it.
 */
#include "Interface/Model/QARNAxisGridMgr.h"

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::Interface {
namespace {

// Files the object under the identifier it has now. The key is a copy, so a later change of the
// object's identifier does not move the entry. try_emplace leaves an existing entry alone: with
// "A" stored, a second object called "A" returns false and the map does not take it. An empty
// identifier is logged as NullPointer, like a null object.
template <class T>
bool StoreByID(std::map<std::wstring, T*>& map, T* object, CallSite site = CallSite::Here()) {
    if (!object || object->GetID().empty()) {
        LogRefusal(Refusal::NullPointer, site);
        return false;
    }
    return map.try_emplace(object->GetID(), object).second;
}

template <class T>
T* GetByID(const std::map<std::wstring, T*>& map, const std::wstring& id, CallSite site = CallSite::Here()) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID, site);
        return nullptr;
    }
    return Find(map, id);
}

}  // namespace

Product::CQARNLineAxisGridTemplate* CQARNAxisGridMgr::OnCreateLineAxisGridTemplate(const std::wstring& id,
                                                                                   const std::wstring& name) const {
    return new Product::CQARNLineAxisGridTemplate(id, name);
}

Product::CQARNLineAxisGridTemplate* CQARNAxisGridMgr::OnCreateLineAxisGridTemplate() const {
    return new Product::CQARNLineAxisGridTemplate;
}

Product::CQARNArcAxisGridTemplate* CQARNAxisGridMgr::OnCreateArcAxisGridTemplate(const std::wstring& id,
                                                                                 const std::wstring& name) const {
    return new Product::CQARNArcAxisGridTemplate(id, name);
}

Product::CQARNArcAxisGridTemplate* CQARNAxisGridMgr::OnCreateArcAxisGridTemplate() const {
    return new Product::CQARNArcAxisGridTemplate;
}

Product::CQARNAxisGridEntity* CQARNAxisGridMgr::OnCreateAxisGridEntity() const {
    return new Product::CQARNAxisGridEntity;
}

void CQARNAxisGridMgr::StoreAxisGridEntity(const std::wstring& id, Product::CQARNAxisGridEntity* entity) {
    // Both checks must come before the lookup, since operator[] adds a slot for an identifier it
    // does not know.
    if (id.empty() || !entity) {
        return;
    }
    // For a new identifier the slot starts as null, and for a known one it holds the former
    // entity, so both cases take the same path. Unlike StoreByID, the newcomer gets the slot.
    Replace((*m_entities)[id], entity);
}

Product::CQARNAssistAxisEntity* CQARNAxisGridMgr::OnCreateAssistAxisEntity() const {
    return new Product::CQARNAssistAxisEntity;
}

void CQARNAxisGridMgr::AddAssistAxisEntity(Product::CQARNAssistAxisEntity* entity) {
    if (entity) {
        AppendUnique(*m_assistEntities, entity);
    }
}

Product::CQARNArcAxisGrid* CQARNAxisGridMgr::OnCreateArcAxisGrid() const {
    return new Product::CQARNArcAxisGrid;
}

Product::CQARNArcAxisGrid* CQARNAxisGridMgr::OnCreateArcAxisGrid(const std::wstring& id, const std::wstring& templateID,
                                                                 Product::CQARNAxisGridTemplate* gridTemplate) const {
    return new Product::CQARNArcAxisGrid(id, templateID, gridTemplate);
}

Product::CQARNLineAxisGrid* CQARNAxisGridMgr::OnCreateLineAxisGrid() const {
    return new Product::CQARNLineAxisGrid;
}

Product::CQARNLineAxisGrid* CQARNAxisGridMgr::OnCreateLineAxisGrid(const std::wstring& id,
                                                                   const std::wstring& templateID,
                                                                   Product::CQARNAxisGridTemplate* gridTemplate) const {
    return new Product::CQARNLineAxisGrid(id, templateID, gridTemplate);
}

Product::CQARNAssistAxisGrid* CQARNAxisGridMgr::OnCreateAssistAxisGrid() const {
    return new Product::CQARNAssistAxisGrid;
}

Product::CQARNAssistAxisGrid* CQARNAxisGridMgr::OnCreateAssistAxisGrid(const std::wstring& id, const std::wstring& name,
                                                                       Product::SQARNAxisLineRecord* record) const {
    return new Product::CQARNAssistAxisGrid(id, name, record);
}

bool CQARNAxisGridMgr::StoreAxisGridTemplate(Product::CQARNAxisGridTemplate* gridTemplate) {
    return StoreByID(*m_templates, gridTemplate);
}

Product::CQARNAxisGridTemplate* CQARNAxisGridMgr::GetAxisGridTemplateByID(const std::wstring& id) const {
    return GetByID(*m_templates, id);
}

// Takes the template out of the map first, then cuts the grids' links to it, and lets it go last.
// Returns false for an empty or unknown identifier.
bool CQARNAxisGridMgr::RemoveAxisGridTemplateByID(const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    // From here on only the entry's own key is read: `id` may belong to the template or to one of the grids.
    const auto entry = m_templates->extract(id);
    if (!entry) {
        return false;
    }
    // Holds the template until the function returns, so the grids drop their pointers while it
    // still exists.
    const Owned<Product::CQARNAxisGridTemplate> removed(entry.mapped());
    for (const auto& [gridID, grid] : *m_grids) {
        // Matches by identifier, so a grid that names this template without pointing at it is
        // reset too. Removing "T1" empties the template identifier of each grid that says "T1" and
        // leaves one that says "T2".
        if (grid && grid->GetTemplateID() == entry.key()) {
            grid->SetTemplateID(L"");
            grid->ForgetAxisGridTemplate();
        }
    }
    // A second pass by address reaches grids that point at the template but give another template
    // identifier. This pass does not set their identifier.
    ForgetInGrids(removed.get());
    return true;
}

bool CQARNAxisGridMgr::StoreConcreteAxisGrid(Product::CQARNAxisGrid* grid) {
    return StoreByID(*m_grids, grid);
}

bool CQARNAxisGridMgr::StoreAssistAxisGrid(Product::CQARNAssistAxisGrid* grid) {
    return StoreByID(*m_assistGrids, grid);
}

Product::CQARNAxisGrid* CQARNAxisGridMgr::GetConcreteAxisGridByID(const std::wstring& id) const {
    return GetByID(*m_grids, id);
}

Product::CQARNAssistAxisGrid* CQARNAxisGridMgr::GetAssistAxisGridByID(const std::wstring& id) const {
    return GetByID(*m_assistGrids, id);
}

bool CQARNAxisGridMgr::RemoveAssistAxisGridByID(const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return !m_assistGrids->extract(id).empty();
}

bool CQARNAxisGridMgr::RemoveConcreteAxisGridByID(const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_grids, id);
}

void CQARNAxisGridMgr::ClearAxisGridTemplates() {
    // The grids must drop their pointers before the templates are released. Their template
    // identifiers are not emptied here, unlike in RemoveAxisGridTemplateByID.
    for (const auto& [id, gridTemplate] : *m_templates) {
        ForgetInGrids(gridTemplate);
    }
    m_templates.Clear();
}

void CQARNAxisGridMgr::ClearEntitiesAndConcreteAxisGrids() {
    // The templates and the assist grids stay, so new concrete grids can still use the stored
    // templates.
    m_entities.Clear();
    m_assistEntities.Clear();
    m_grids.Clear();
}

// Compares addresses and reads nothing from the template. ClearAxisGridTemplates calls this once
// for each template, so 3 templates and 100 grids take 300 comparisons.
void CQARNAxisGridMgr::ForgetInGrids(const Product::CQARNAxisGridTemplate* gridTemplate) {
    for (const auto& [id, grid] : *m_grids) {
        if (grid && grid->GetAxisGridTemplate() == gridTemplate) {
            grid->ForgetAxisGridTemplate();
        }
    }
}

}  // namespace QARN::Interface
