/*
 * Holds a category by value: its name, its text and its items in order.
 */
#pragma once

#include <QARNModel/Interface/Catalogue/IQARNCSCategory.h>

namespace QARN::Interface {

class CQARNCSCategory final : public IQARNCSCategory {
public:
    // The object must come from `new`, and nothing may use it afterwards.
    void FreeMyself() override { delete this; }
    void SetName(const std::wstring& name) override { m_name = name; }
    std::wstring GetName() const override { return m_name; }
    void SetText(const std::wstring& text) override { m_text = text; }
    std::wstring GetText() const override { return m_text; }
    // Names are not compared, so two items may share one; the methods that search by name then act
    // on the first.
    void AddItem(const SQARNCSCategoryItem& item) override { m_items.push_back(item); }
    void InsertItemBefore(const SQARNCSCategoryItem& item, std::wstring name) override;
    bool SetItemList(const std::wstring& name, const std::vector<std::wstring>& values) override;
    const std::vector<SQARNCSCategoryItem>& GetItems() const override { return m_items; }

private:
    std::wstring m_name;
    std::wstring m_text;
    std::vector<SQARNCSCategoryItem> m_items;
};

}  // namespace QARN::Interface
