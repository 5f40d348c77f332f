/*
 * Declares the root object of a project, with its names, product type, numbered string pairs and
 * the sections that hold the rest of its data. The constructor sets just the names and product
 * type; sections start absent and appear on demand. Section getters return interface pointers
 * whose ownership stays with the Owned members, until ReleaseAllSections or the destructor ends
 * them.
 */
#pragma once

#include <map>

#include <QARNModel/Interface/Project/IQARNProjectObject.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Values.h>

namespace QARN::Interface {

class CQARNProjectObject final : public IQARNProjectObject {
public:
    CQARNProjectObject(EQARNPruductType type, std::wstring name, std::wstring secondName);
    ~CQARNProjectObject() override;

    // The object must have been made with new, as CreateProjectObjectPtr does, and neither it nor
    // its sections may be used afterwards.
    void FreeMyself() override { delete this; }
    const std::wstring& GetProjectName() const override { return m_name; }
    // An empty name is ignored without a log entry, so the earlier name stays.
    void SetProjectName(const std::wstring& name) override;
    // Unlike SetProjectName, takes an empty string, so the second name can be cleared.
    void SetProjectSecondName(const std::wstring& name) override { m_secondName = name; }
    const std::wstring& GetProjectSecondName() const override { return m_secondName; }
    IQARNFileInfoSection* GetFileInfoSection(bool create) override;
    IQARNProjectSettingSection* GetProjectSettingSection(bool create) override;
    IQARNTemplateCompSection* GetTemplateCompSection(bool create) override;
    IQARNResultOfCalculationSection* GetResultOfCalculationSection(bool create) override;
    IQARNProjectEditionMgr* GetProjectEditionMgr(bool create) override;
    IQARNTopologySection* GetTopologySection(bool create) override;
    IQARNConcreteCompSection* GetConcreteCompSection(bool create) override;
    IQARNMaterialSection* GetMaterialSection(bool create) override;
    IQARNSystemMgr* GetSystemMgr(bool create) override;
    IQARNAxisGridMgr* GetAxisGridMgr(bool create) override;
    IQARNGraphLibraryMgr* GetGraphLibraryMgr(bool create) override;
    IQARNCustomProfileTemplateMgr* GetCustomProfileTemplateMgr(bool create) override;
    void ReleaseAllSections() override;
    EQARNPruductType GetProductType() const override { return m_productType; }
    IQARNSpecialEntitySection* GetSpecialEntitySection(bool create) override;
    IQARNGeometryElementSection* GetGeometryElementSection(bool create) override;
    // Needs no create flag or member because the instance is reached through the class; other
    // project objects get it from the same place.
    CQARNUserSteelMgr* GetUserSteelMgr() const override { return CQARNUserSteelMgr::GetInstance(); }
    IQARNCompGroupAndTemplateManager* GetCompGroupAndTemplateManager() override;
    Product::IQARNPrivatePropertyCenter* GetPrivatePropertyCenter() override;
    CalculationResource::IQARNQingDanDingEMgrOfComp* GetQingDanDingEMgrOfComp() override;
    IQARNCSCategoryMgr* GetCSCategoryMgr(bool create) override;
    IQARNInvalidDataMgr* GetInvalidDataMgr(bool create) override;
    std::wstring GetKeyedStringSecond(int key) const override;
    std::wstring GetKeyedStringFirst(int key) const override;
    void SetKeyedStringPair(int key, std::wstring first, std::wstring second) override;

private:
    std::wstring m_name;
    std::wstring m_secondName;
    // Set by the constructor and given no setter, so it stays the same for the object's life.
    EQARNPruductType m_productType;
    // Independent of the sections, so ReleaseAllSections leaves these pairs in place.
    std::map<int, TextPair> m_keyedStrings;

    // A new section needs an Owned member here, a getter, and a reset in ReleaseAllSections;
    // without the reset it would survive that call.
    Owned<IQARNFileInfoSection> m_fileInfo;
    Owned<IQARNProjectSettingSection> m_settings;
    Owned<IQARNTemplateCompSection> m_templates;
    Owned<IQARNResultOfCalculationSection> m_results;
    Owned<IQARNProjectEditionMgr> m_editions;
    Owned<IQARNTopologySection> m_topology;
    Owned<IQARNConcreteCompSection> m_components;
    Owned<IQARNMaterialSection> m_materials;
    Owned<IQARNSystemMgr> m_systems;
    Owned<IQARNAxisGridMgr> m_axisGrids;
    Owned<IQARNGraphLibraryMgr> m_graphLibrary;
    Owned<IQARNCustomProfileTemplateMgr> m_profileTemplates;
    Owned<IQARNSpecialEntitySection> m_specialEntities;
    Owned<IQARNGeometryElementSection> m_drawingElements;
    Owned<IQARNCompGroupAndTemplateManager> m_groups;
    Owned<Product::IQARNPrivatePropertyCenter> m_privateProperties;
    Owned<IQARNCSCategoryMgr> m_categories;
    Owned<CalculationResource::IQARNQingDanDingEMgrOfComp> m_billsAndQuotas;
    Owned<IQARNInvalidDataMgr> m_invalidData;
};

}  // namespace QARN::Interface
