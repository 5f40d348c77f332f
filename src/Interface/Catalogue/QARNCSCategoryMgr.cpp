/*
 * Creates categories and changes the manager's list of them.
 */
#include "Interface/Catalogue/QARNCSCategoryMgr.h"

#include "Interface/Catalogue/QARNCSCategory.h"
#include "Support/Containers.h"

namespace QARN::Interface {

IQARNCSCategory* CQARNCSCategoryMgr::OnCreateCSCategory() const {
    // The new category is in no list until the caller passes it to `AddCSCategory`.
    return new CQARNCSCategory;
}

void CQARNCSCategoryMgr::AddCSCategory(IQARNCSCategory* category) {
    AppendUnique(*m_categories, category);
}

void CQARNCSCategoryMgr::RemoveCSCategory(const std::wstring& name) {
    Remove(*m_categories, name, &IQARNCSCategory::GetName);
}

}  // namespace QARN::Interface
