#pragma once

#include <map>
#include <string>
#include <vector>

#include <QARNModel/Product/AxisGrid/QARNArcAxisGrid.h>
#include <QARNModel/Product/AxisGrid/QARNArcAxisGridTemplate.h>
#include <QARNModel/Product/AxisGrid/QARNAssistAxisEntity.h>
#include <QARNModel/Product/AxisGrid/QARNAssistAxisGrid.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGrid.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGridEntity.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGridTemplate.h>
#include <QARNModel/Product/AxisGrid/QARNLineAxisGrid.h>
#include <QARNModel/Product/AxisGrid/QARNLineAxisGridTemplate.h>

namespace QARN::Interface {

/// The project's axis grids, their templates and their drawn entities.
///
/// What an `OnCreate…` operation makes is the caller's until a storing operation takes it. Templates and grids are
/// stored under their present identifier, and a taken one gives false. With them, null and an empty identifier are
/// logged and refused; with entities they are ignored.
class IQARNAxisGridMgr {
public:
    virtual void FreeMyself() = 0;
    virtual Product::CQARNLineAxisGridTemplate* OnCreateLineAxisGridTemplate(const std::wstring& id,
                                                                             const std::wstring& name) const = 0;
    virtual Product::CQARNLineAxisGridTemplate* OnCreateLineAxisGridTemplate() const = 0;
    virtual Product::CQARNArcAxisGridTemplate* OnCreateArcAxisGridTemplate(const std::wstring& id,
                                                                           const std::wstring& name) const = 0;
    virtual Product::CQARNArcAxisGridTemplate* OnCreateArcAxisGridTemplate() const = 0;
    virtual Product::CQARNAxisGridEntity* OnCreateAxisGridEntity() const = 0;

    /// Takes `entity`, and frees another one that is stored under `id`.
    virtual void StoreAxisGridEntity(const std::wstring& id, Product::CQARNAxisGridEntity* entity) = 0;
    virtual std::map<std::wstring, Product::CQARNAxisGridEntity*>& GetAxisGridEntities() = 0;
    virtual Product::CQARNAssistAxisEntity* OnCreateAssistAxisEntity() const = 0;

    /// Takes `entity`, and lists it once.
    virtual void AddAssistAxisEntity(Product::CQARNAssistAxisEntity* entity) = 0;
    virtual std::vector<Product::CQARNAssistAxisEntity*>& GetAssistAxisEntities() = 0;
    virtual Product::CQARNArcAxisGrid* OnCreateArcAxisGrid() const = 0;
    virtual Product::CQARNArcAxisGrid* OnCreateArcAxisGrid(const std::wstring& id, const std::wstring& templateID,
                                                           Product::CQARNAxisGridTemplate* gridTemplate) const = 0;
    virtual Product::CQARNLineAxisGrid* OnCreateLineAxisGrid() const = 0;
    virtual Product::CQARNLineAxisGrid* OnCreateLineAxisGrid(const std::wstring& id, const std::wstring& templateID,
                                                             Product::CQARNAxisGridTemplate* gridTemplate) const = 0;
    virtual Product::CQARNAssistAxisGrid* OnCreateAssistAxisGrid() const = 0;

    /// The new grid takes `record`.
    virtual Product::CQARNAssistAxisGrid* OnCreateAssistAxisGrid(const std::wstring& id, const std::wstring& name,
                                                                 Product::SQARNAxisLineRecord* record) const = 0;
    virtual bool StoreAxisGridTemplate(Product::CQARNAxisGridTemplate* gridTemplate) = 0;
    virtual Product::CQARNAxisGridTemplate* GetAxisGridTemplateByID(const std::wstring& id) const = 0;

    /// Frees the template. Stored grids that name it lose their template identifier and pointer, and those that only
    /// point at it lose the pointer.
    virtual bool RemoveAxisGridTemplateByID(const std::wstring& id) = 0;
    virtual bool StoreConcreteAxisGrid(Product::CQARNAxisGrid* grid) = 0;
    virtual bool StoreAssistAxisGrid(Product::CQARNAssistAxisGrid* grid) = 0;
    virtual Product::CQARNAxisGrid* GetConcreteAxisGridByID(const std::wstring& id) const = 0;
    virtual Product::CQARNAssistAxisGrid* GetAssistAxisGridByID(const std::wstring& id) const = 0;

    /// Does NOT free the grid: it passes back to the caller.
    virtual bool RemoveAssistAxisGridByID(const std::wstring& id) = 0;
    virtual bool RemoveConcreteAxisGridByID(const std::wstring& id) = 0;
    virtual std::map<std::wstring, Product::CQARNAxisGridTemplate*>& GetAxisGridTemplates() = 0;
    virtual std::map<std::wstring, Product::CQARNAxisGrid*>& GetConcreteAxisGrids() = 0;
    virtual std::map<std::wstring, Product::CQARNAssistAxisGrid*>& GetAssistAxisGrids() = 0;

    /// Stored grids lose their pointers to the freed templates, and keep their template identifiers.
    virtual void ClearAxisGridTemplates() = 0;
    virtual void ClearEntitiesAndConcreteAxisGrids() = 0;
    virtual void ClearAssistAxisGrids() = 0;
    virtual ~IQARNAxisGridMgr() = default;
};

}  // namespace QARN::Interface
