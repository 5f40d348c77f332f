/*
 * Declares the manager that holds axis grid templates, concrete and assist grids, and their
 * entities. The OnCreate methods are const and hand out objects that the manager does not yet
 * hold; the store and add methods put them into its owning containers. The container getters
 * return references, so a caller's changes act directly on the manager's own data.
 */
#pragma once

#include <QARNModel/Interface/Model/IQARNAxisGridMgr.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNAxisGridMgr final : public IQARNAxisGridMgr {
public:
    // The manager must have been made with new, and must not be used after this call.
    void FreeMyself() override { delete this; }
    Product::CQARNLineAxisGridTemplate* OnCreateLineAxisGridTemplate(const std::wstring& id,
                                                                     const std::wstring& name) const override;
    Product::CQARNLineAxisGridTemplate* OnCreateLineAxisGridTemplate() const override;
    Product::CQARNArcAxisGridTemplate* OnCreateArcAxisGridTemplate(const std::wstring& id,
                                                                   const std::wstring& name) const override;
    Product::CQARNArcAxisGridTemplate* OnCreateArcAxisGridTemplate() const override;
    Product::CQARNAxisGridEntity* OnCreateAxisGridEntity() const override;
    void StoreAxisGridEntity(const std::wstring& id, Product::CQARNAxisGridEntity* entity) override;
    // Entries written through this reference skip the checks for an empty identifier and a null
    // entity in StoreAxisGridEntity.
    std::map<std::wstring, Product::CQARNAxisGridEntity*>& GetAxisGridEntities() override { return *m_entities; }
    Product::CQARNAssistAxisEntity* OnCreateAssistAxisEntity() const override;
    void AddAssistAxisEntity(Product::CQARNAssistAxisEntity* entity) override;
    std::vector<Product::CQARNAssistAxisEntity*>& GetAssistAxisEntities() override { return *m_assistEntities; }
    Product::CQARNArcAxisGrid* OnCreateArcAxisGrid() const override;
    Product::CQARNArcAxisGrid* OnCreateArcAxisGrid(const std::wstring& id, const std::wstring& templateID,
                                                   Product::CQARNAxisGridTemplate* gridTemplate) const override;
    Product::CQARNLineAxisGrid* OnCreateLineAxisGrid() const override;
    Product::CQARNLineAxisGrid* OnCreateLineAxisGrid(const std::wstring& id, const std::wstring& templateID,
                                                     Product::CQARNAxisGridTemplate* gridTemplate) const override;
    Product::CQARNAssistAxisGrid* OnCreateAssistAxisGrid() const override;
    Product::CQARNAssistAxisGrid* OnCreateAssistAxisGrid(const std::wstring& id, const std::wstring& name,
                                                         Product::SQARNAxisLineRecord* record) const override;
    bool StoreAxisGridTemplate(Product::CQARNAxisGridTemplate* gridTemplate) override;
    Product::CQARNAxisGridTemplate* GetAxisGridTemplateByID(const std::wstring& id) const override;
    bool RemoveAxisGridTemplateByID(const std::wstring& id) override;
    bool StoreConcreteAxisGrid(Product::CQARNAxisGrid* grid) override;
    bool StoreAssistAxisGrid(Product::CQARNAssistAxisGrid* grid) override;
    Product::CQARNAxisGrid* GetConcreteAxisGridByID(const std::wstring& id) const override;
    Product::CQARNAssistAxisGrid* GetAssistAxisGridByID(const std::wstring& id) const override;
    bool RemoveAssistAxisGridByID(const std::wstring& id) override;
    bool RemoveConcreteAxisGridByID(const std::wstring& id) override;
    // Erasing a template through this reference does not reach the grids that point at it;
    // RemoveAxisGridTemplateByID and ClearAxisGridTemplates do that work.
    std::map<std::wstring, Product::CQARNAxisGridTemplate*>& GetAxisGridTemplates() override { return *m_templates; }
    std::map<std::wstring, Product::CQARNAxisGrid*>& GetConcreteAxisGrids() override { return *m_grids; }
    std::map<std::wstring, Product::CQARNAssistAxisGrid*>& GetAssistAxisGrids() override { return *m_assistGrids; }
    void ClearAxisGridTemplates() override;
    void ClearEntitiesAndConcreteAxisGrids() override;
    void ClearAssistAxisGrids() override { m_assistGrids.Clear(); }

private:
    // Makes each concrete grid that points at this template drop the pointer. Call it before the
    // template is released.
    void ForgetInGrids(const Product::CQARNAxisGridTemplate* gridTemplate);

    // Released from the last to the first.
    Owning<std::map<std::wstring, Product::CQARNAssistAxisGrid*>> m_assistGrids;
    // The key is the identifier a grid had when it was stored. A grid's pointer to its template
    // does not own it.
    Owning<std::map<std::wstring, Product::CQARNAxisGrid*>> m_grids;
    // A vector, because assist entities are added without an identifier to file them under.
    Owning<std::vector<Product::CQARNAssistAxisEntity*>> m_assistEntities;
    Owning<std::map<std::wstring, Product::CQARNAxisGridEntity*>> m_entities;
    // Being last, the templates go before the grids when the manager is destroyed, and
    // ForgetInGrids does not run then. A grid's destructor must therefore not read its template.
    Owning<std::map<std::wstring, Product::CQARNAxisGridTemplate*>> m_templates;
};

}  // namespace QARN::Interface
