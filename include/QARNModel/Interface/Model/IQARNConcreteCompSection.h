#pragma once

#include <list>
#include <string>
#include <vector>

#include <QARNModel/Product/Component/QARNComponentElement.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Resource/QARNDomainType.h>

namespace QARN::Interface {

/// The stored components of one big category. The section keeps them.
struct SQARNBigTypeComponents {
    Product::EQARNBigComponentType BigType = Product::EQARNBigComponentType::None;
    Product::ComponentMap Components;
};

/// The project's components by identifier. The section owns them, and they own their sub-components.
/// An empty identifier is refused, and logged by all but `GetComponentByID`.
class IQARNConcreteCompSection {
public:
    virtual void FreeMyself() = 0;

    /// A new component, which the section stores and owns. An identifier in use, by a stored component or by one below
    /// it, gives that component as it is: it may be of another domain and type than those asked for.
    /// Null for an unknown domain and, logged, for the type `None`.
    virtual Product::CQARNComponentElement* OnCreateComponent(const std::wstring& id,
                                                              DomainResource::EQARNDomainType domain,
                                                              Product::EQARNComponentType type) = 0;

    /// Takes `component` under its present identifier. If a stored component has that one, it stays the caller's.
    virtual void AddComponent(Product::CQARNComponentElement* component) = 0;

    /// The stored component, or else what `GetSubComponentByID` finds.
    virtual Product::CQARNComponentElement* GetComponentByID(const std::wstring& id) const = 0;
    virtual bool IsExistComponent(const std::wstring& id) const = 0;

    /// Searches below the stored components, in the order of their identifiers.
    virtual Product::CQARNComponentElement* GetSubComponentByID(const std::wstring& id) const = 0;
    virtual bool IsExistSubComponent(const std::wstring& id) const = 0;

    /// Replaces `groups` by one record for each category present, `None` included, in the order of first appearance.
    /// Only the stored components count, not those below them. The category is that of the type, in every domain.
    virtual void GetComponentsGroupedByBigType(std::vector<SQARNBigTypeComponents>& groups) const = 0;

    /// Replaces `components` by the stored ones of that category, not those below them. `None` gives those that have
    /// none. The category is that of the type, in every domain.
    virtual void GetComponentsByBigType(Product::EQARNBigComponentType category,
                                        Product::ComponentMap& components) const = 0;
    virtual const Product::ComponentMap& GetComponents() const = 0;

    /// Frees what `GetComponentByID` finds.
    virtual bool RemoveComponentByID(const std::wstring& id) = 0;

    /// Frees the stored components of that type; true even without a match. False for an empty section and, logged, for
    /// the type `None`.
    virtual bool RemoveComponentByType(Product::EQARNComponentType type) = 0;

    /// Frees what `GetSubComponentByID` finds.
    virtual bool RemoveSubComponentByID(const std::wstring& id) = 0;
    virtual void ClearComponents() = 0;

    /// Frees the stored components of that category; true even without a match. False for `None`.
    virtual bool RemoveComponentByBigType(Product::EQARNBigComponentType category) = 0;

    /// Empties the section and frees nothing: the components pass to the caller.
    virtual void DetachComponents() = 0;

    /// `AddComponent` for each.
    virtual void AddComponents(const std::list<Product::CQARNComponentElement*>& components) = 0;
    virtual ~IQARNConcreteCompSection() = default;
};

}  // namespace QARN::Interface
