#pragma once

#include <list>
#include <map>
#include <string>

#include <QARNModel/Product/Component/QARNTemplateComponent.h>
#include <QARNModel/Product/QARNComponentType.h>

namespace QARN::Interface {

using TemplateMap = std::map<std::wstring, Product::CQARNTemplateComponent*>;

/// The project's template components by identifier. The section owns them, and they own their children.
/// An empty identifier argument is logged and refused.
class IQARNTemplateCompSection {
public:
    virtual void FreeMyself() = 0;

    /// The stored template with that identifier, whatever its type, or else a new one. Children are not searched.
    virtual Product::CQARNTemplateComponent* CreateTemplateComponent(Product::EQARNComponentType type,
                                                                     const std::wstring& id) = 0;

    /// Takes `component` under its present identifier. False, and its owner does not change, when that is taken.
    virtual bool AddTemplateComponent(Product::CQARNTemplateComponent* component) = 0;

    /// The stored template, or else the first below the stored ones, in the order of their identifiers.
    virtual Product::CQARNTemplateComponent* GetTemplateComponentByID(const std::wstring& id) const = 0;
    virtual TemplateMap& GetTemplateComponents() = 0;

    /// Frees a stored template. Children are not searched.
    virtual bool RemoveTemplateComponentByID(const std::wstring& id) = 0;

    /// Frees the stored templates of that type; true even without a match. The type `None` is logged and refused.
    virtual bool RemoveTemplateComponentByType(Product::EQARNComponentType type) = 0;
    virtual void ClearTemplateComponents() = 0;

    /// Empties the section and frees nothing: the templates pass to the caller.
    virtual void DetachTemplateComponents() = 0;

    /// `AddTemplateComponent` for each.
    virtual void AddTemplateComponents(const std::list<Product::CQARNTemplateComponent*>& components) = 0;
    virtual ~IQARNTemplateCompSection() = default;
};

}  // namespace QARN::Interface
