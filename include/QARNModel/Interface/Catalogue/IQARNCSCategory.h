#pragma once

#include <string>
#include <vector>

namespace QARN::Interface {

struct SQARNCSCategoryItem {
    std::wstring Name{};
    std::vector<std::wstring> Values{};
};

/// A named, ordered list of items. Item names may repeat; the first match wins.
class IQARNCSCategory {
public:
    virtual void FreeMyself() = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual std::wstring GetName() const = 0;
    virtual void SetText(const std::wstring& text) = 0;
    virtual std::wstring GetText() const = 0;
    virtual void AddItem(const SQARNCSCategoryItem& item) = 0;

    /// Appends the item when none has that name.
    virtual void InsertItemBefore(const SQARNCSCategoryItem& item, std::wstring name) = 0;

    /// Replaces the values of an item. False when none has that name.
    virtual bool SetItemList(const std::wstring& name, const std::vector<std::wstring>& values) = 0;
    virtual const std::vector<SQARNCSCategoryItem>& GetItems() const = 0;
    virtual ~IQARNCSCategory() = default;
};

}  // namespace QARN::Interface
