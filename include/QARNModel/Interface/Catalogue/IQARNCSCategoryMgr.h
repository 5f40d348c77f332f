#pragma once

#include <map>
#include <string>
#include <vector>

#include <QARNModel/Interface/Catalogue/IQARNCSCategory.h>
#include <QARNModel/Values.h>

namespace QARN::Interface {

using CSCategoryMaps = std::map<std::wstring, TextListMap>;

/// The project's categories, which the manager owns, and a two-level table of text lists. Nothing here logs.
class IQARNCSCategoryMgr {
public:
    virtual void FreeMyself() = 0;

    /// A new category, which is the caller's until it is added.
    virtual IQARNCSCategory* OnCreateCSCategory() const = 0;

    /// Takes `category`. Each pointer is listed once, null included.
    virtual void AddCSCategory(IQARNCSCategory* category) = 0;

    /// Frees the first category of that name.
    virtual void RemoveCSCategory(const std::wstring& name) = 0;
    virtual std::vector<IQARNCSCategory*>& GetCSCategories() = 0;
    virtual void ClearCSCategories() = 0;
    virtual void SetCSCategoryMaps(const CSCategoryMaps& maps) = 0;
    virtual void SetCSCategoryMap(std::wstring key, const TextListMap& map) = 0;
    virtual CSCategoryMaps& GetCSCategoryMaps() = 0;
    virtual ~IQARNCSCategoryMgr() = default;
};

}  // namespace QARN::Interface
