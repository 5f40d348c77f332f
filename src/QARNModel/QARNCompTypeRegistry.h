#pragma once

#include <string>

#include <QARNModel/Product/QARNComponentType.h>

namespace QARN::Product {

/// The lookups in the vocabulary of component types. A miss gives false, and an empty name or `None`.
class CQARNCompTypeRegistry {
public:
    static const CQARNCompTypeRegistry& GetInstance();

    bool GetCompAssociatedName(EQARNComponentType type, std::wstring& name) const;
    bool GetCompAssociatedType(const std::wstring& name, EQARNComponentType& type) const;
    bool GetBigCompType(EQARNComponentType type, EQARNBigComponentType& category) const;
};

/// `GetBigCompType` for callers to whom `None` is a category like any other.
EQARNBigComponentType BigCategoryOf(EQARNComponentType type);

}  // namespace QARN::Product
