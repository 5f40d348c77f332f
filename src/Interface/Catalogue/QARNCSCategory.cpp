/*
 * Edits the item list of a category, where a name stands for the first item that has it.
 */
#include "Interface/Catalogue/QARNCSCategory.h"

#include <algorithm>

namespace QARN::Interface {

void CQARNCSCategory::InsertItemBefore(const SQARNCSCategoryItem& item, std::wstring name) {
    // With no such name the search gives the end, and the item is appended.
    m_items.insert(std::ranges::find(m_items, name, &SQARNCSCategoryItem::Name), item);
}

bool CQARNCSCategory::SetItemList(const std::wstring& name, const std::vector<std::wstring>& values) {
    const auto item = std::ranges::find(m_items, name, &SQARNCSCategoryItem::Name);
    if (item == m_items.end()) {
        return false;
    }
    item->Values = values;
    return true;
}

}  // namespace QARN::Interface
