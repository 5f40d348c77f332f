#pragma once

#include <functional>
#include <unordered_map>

#include <QARNModel/Interface/Model/IQARNConcreteCompSection.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNConcreteCompSection final : public IQARNConcreteCompSection {
public:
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
    void RemoveEntry(Product::ComponentMap::iterator entry);
    void RemoveWhere(const std::function<bool(const Product::CQARNComponentElement&)>& matches);

    Owning<Product::ComponentMap> m_components;

    /// Where each component is stored. Its identifier cannot tell, since the host may change that at any time.
    std::unordered_map<const Product::CQARNComponentElement*, const std::wstring*> m_keys;
};

}  // namespace QARN::Interface
