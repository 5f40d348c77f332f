/*
 * Declares the template component store, a single Owning map that the create, add, find and remove
 * calls work on. GetTemplateComponents gives out that same map, so a caller's edits take effect at
 * once and must use the component's ID as key for later lookups to find it.
 */
#pragma once

#include <QARNModel/Interface/Model/IQARNTemplateCompSection.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNTemplateCompSection final : public IQARNTemplateCompSection {
public:
    // The object must come from new and must not be touched after this call.
    void FreeMyself() override { delete this; }
    Product::CQARNTemplateComponent* CreateTemplateComponent(Product::EQARNComponentType type,
                                                             const std::wstring& id) override;
    bool AddTemplateComponent(Product::CQARNTemplateComponent* component) override;
    Product::CQARNTemplateComponent* GetTemplateComponentByID(const std::wstring& id) const override;
    TemplateMap& GetTemplateComponents() override { return *m_templates; }
    bool RemoveTemplateComponentByID(const std::wstring& id) override;
    bool RemoveTemplateComponentByType(Product::EQARNComponentType type) override;
    void ClearTemplateComponents() override { m_templates.Clear(); }
    void DetachTemplateComponents() override { m_templates.Detach(); }
    void AddTemplateComponents(const std::list<Product::CQARNTemplateComponent*>& components) override;

private:
    Owning<TemplateMap> m_templates;
};

}  // namespace QARN::Interface
