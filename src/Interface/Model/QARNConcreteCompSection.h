#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include <QARNModel/Interface/Model/IQARNConcreteCompSection.h>
#include <QARNModel/Ownership.h>

#include "Support/PointerTable.h"

namespace QARN::Interface {

class CQARNConcreteCompSection final : public IQARNConcreteCompSection {
public:
    CQARNConcreteCompSection();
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

    /// The key of `component` in the map, or null when the map does not hold it. Its identifier cannot tell, since the
    /// host may change it.
    const std::wstring* KeyOf(const Product::CQARNComponentElement& component) const;
    void Store(Entry& entry);
    void RemoveEntry(Product::ComponentMap::iterator entry);
    void RemoveWhere(const std::function<bool(const Product::CQARNComponentElement&)>& matches);

    /// Forgets every component, each of which then holds a mark that this section no longer answers to.
    void Forget();

    Owning<Product::ComponentMap> m_components;
    PointerTable<Entry> m_byKey;  ///< the entries of the map, which spares a search of it
    std::uint64_t m_mark;         ///< given to each component that the map holds; unique in the process
};

}  // namespace QARN::Interface
