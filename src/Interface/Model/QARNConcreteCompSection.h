#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include <QARNModel/Interface/Model/IQARNConcreteCompSection.h>
#include <QARNModel/Ownership.h>

#include "Support/PointerTable.h"

namespace QARN::Interface {

class CQARNConcreteCompSection final : public IQARNConcreteCompSection {
public:
    ~CQARNConcreteCompSection() override;
    void FreeMyself() override { delete this; }
    Product::CQARNComponentElement* OnCreateComponent(const std::wstring& id, DomainResource::EQARNDomainType domain,
                                                      Product::EQARNComponentType type) override;
    void AddComponent(Product::CQARNComponentElement* component) override;
    Product::CQARNComponentElement* GetComponentByID(const std::wstring& id) const override;
    bool IsExistComponent(const std::wstring& id) const override;
    Product::CQARNComponentElement* GetSubComponentByID(const std::wstring& id) const override;
    bool IsExistSubComponent(const std::wstring& id) const override;
    void GetComponentsGroupedByBigType(std::vector<SQARNBigTypeComponents>& groups) const override;
    void GetComponentsByBigType(Product::EQARNBigComponentType category,
                                Product::ComponentMap& components) const override;
    const Product::ComponentMap& GetComponents() const override { return *m_components; }
    bool RemoveComponentByID(const std::wstring& id) override;
    bool RemoveComponentByType(Product::EQARNComponentType type) override;
    bool RemoveSubComponentByID(const std::wstring& id) override;
    void ClearComponents() override;
    bool RemoveComponentByBigType(Product::EQARNBigComponentType category) override;
    void DetachComponents() override;
    void AddComponents(const std::list<Product::CQARNComponentElement*>& components) override;

private:
    Product::CQARNComponentElement* FindSubComponent(const std::wstring& id) const;
    using Entry = Product::ComponentMap::value_type;

    /// The entry of the map under `id`, or null.
    Entry* FindEntry(std::wstring_view id) const;

    /// The entry of the map that holds `component`, or null. Its identifier cannot tell, since the host may change it.
    Entry* FindEntry(const Product::CQARNComponentElement& component) const;
    void Store(Entry& entry);
    void RemoveEntry(Product::ComponentMap::iterator entry);
    void RemoveWhere(const std::function<bool(const Product::CQARNComponentElement&)>& matches);

    Owning<Product::ComponentMap> m_components;

    // The entries of the map by their keys and by their components, which spares a search of the map.
    PointerTable<Entry> m_byKey;
    PointerTable<Entry> m_byComponent;
};

}  // namespace QARN::Interface
