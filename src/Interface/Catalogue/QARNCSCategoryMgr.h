/*
 * Keeps categories in an `Owning` list and, independently of them, text list maps by key.
 */
#pragma once

#include <utility>

#include <QARNModel/Interface/Catalogue/IQARNCSCategoryMgr.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNCSCategoryMgr final : public IQARNCSCategoryMgr {
public:
    void FreeMyself() override { delete this; }
    IQARNCSCategory* OnCreateCSCategory() const override;
    void AddCSCategory(IQARNCSCategory* category) override;
    void RemoveCSCategory(const std::wstring& name) override;
    // Gives the list itself, so what the caller changes in it changes in the manager.
    std::vector<IQARNCSCategory*>& GetCSCategories() override { return *m_categories; }
    void ClearCSCategories() override { m_categories.Clear(); }
    void SetCSCategoryMaps(const CSCategoryMaps& maps) override { m_maps = maps; }
    void SetCSCategoryMap(std::wstring key, const TextListMap& map) override {
        // Replaces the map that the key had, if any. `key` is this call's own copy, so it can be
        // moved.
        m_maps.insert_or_assign(std::move(key), map);
    }
    CSCategoryMaps& GetCSCategoryMaps() override { return m_maps; }

private:
    Owning<std::vector<IQARNCSCategory*>> m_categories;
    CSCategoryMaps m_maps;
};

}  // namespace QARN::Interface
