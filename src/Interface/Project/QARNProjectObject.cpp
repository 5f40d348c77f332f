/*
 * Builds project objects and hands out their sections, each created through GetOrCreate when it is
 * wanted and kept in an Owned member. The two factory functions check their input and return a new
 * object, which the caller ends with FreeMyself. The destructor goes through ReleaseAllSections,
 * which can also be called on its own to drop the sections while names, product type and keyed
 * strings stay.
 */
#include "Interface/Project/QARNProjectObject.h"

#include <utility>

#include "Interface/Catalogue/QARNCSCategoryMgr.h"
#include "Interface/Catalogue/QARNCustomProfileTemplateMgr.h"
#include "Interface/Catalogue/QARNGraphLibraryMgr.h"
#include "Interface/Catalogue/QARNMaterialSection.h"
#include "Interface/Model/QARNAxisGridMgr.h"
#include "Interface/Model/QARNCompGroupAndTemplateManager.h"
#include "Interface/Model/QARNConcreteCompSection.h"
#include "Interface/Model/QARNGeometryElementSection.h"
#include "Interface/Model/QARNResultOfCalculationSection.h"
#include "Interface/Model/QARNSpecialEntitySection.h"
#include "Interface/Model/QARNSystemMgr.h"
#include "Interface/Model/QARNTemplateCompSection.h"
#include "Interface/Model/QARNTopologySection.h"
#include "Interface/Project/QARNFileInfoSection.h"
#include "Interface/Project/QARNInvalidDataMgr.h"
#include "Interface/Project/QARNProjectEditionMgr.h"
#include "Interface/Project/QARNProjectSettingSection.h"
#include "Product/Parameter/QARNPrivatePropertyCenter.h"
#include "QARNModel/ErrorLog.h"
#include "QARNModel/Refusal.h"
#include "Resource/QingDanDingE/QARNQingDanDingEMgrOfComp.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::Interface {

CQARNProjectObject::CQARNProjectObject(EQARNPruductType type, std::wstring name, std::wstring secondName)
    : m_name(std::move(name)), m_secondName(std::move(secondName)), m_productType(type) {
    // Runs for each project object, with the same log name every time, on the shared error log
    // instance.
    CErrorLog::GetInstance().InitLogFile("QARNModel");
}

CQARNProjectObject::~CQARNProjectObject() {
    // Gives a fixed release order, m_fileInfo first; left to themselves, the members would be
    // destroyed in reverse order of declaration. It also releases the user steel manager, which is
    // not a member.
    ReleaseAllSections();
}

void CQARNProjectObject::SetProjectName(const std::wstring& name) {
    if (!name.empty()) {
        m_name = name;
    }
}

IQARNFileInfoSection* CQARNProjectObject::GetFileInfoSection(bool create) {
    // The section getters share this pattern: the template argument names the concrete class, the
    // member keeps the object, and create says whether an absent one may be built. A caller
    // passing false should be ready for null.
    return GetOrCreate<CQARNFileInfoSection>(m_fileInfo, create);
}

IQARNProjectSettingSection* CQARNProjectObject::GetProjectSettingSection(bool create) {
    return GetOrCreate<CQARNProjectSettingSection>(m_settings, create);
}

IQARNTemplateCompSection* CQARNProjectObject::GetTemplateCompSection(bool create) {
    return GetOrCreate<CQARNTemplateCompSection>(m_templates, create);
}

IQARNResultOfCalculationSection* CQARNProjectObject::GetResultOfCalculationSection(bool create) {
    return GetOrCreate<CQARNResultOfCalculationSection>(m_results, create);
}

IQARNProjectEditionMgr* CQARNProjectObject::GetProjectEditionMgr(bool create) {
    return GetOrCreate<CQARNProjectEditionMgr>(m_editions, create);
}

IQARNTopologySection* CQARNProjectObject::GetTopologySection(bool create) {
    return GetOrCreate<CQARNTopologySection>(m_topology, create);
}

IQARNConcreteCompSection* CQARNProjectObject::GetConcreteCompSection(bool create) {
    return GetOrCreate<CQARNConcreteCompSection>(m_components, create);
}

IQARNMaterialSection* CQARNProjectObject::GetMaterialSection(bool create) {
    return GetOrCreate<CQARNMaterialSection>(m_materials, create);
}

IQARNSystemMgr* CQARNProjectObject::GetSystemMgr(bool create) {
    return GetOrCreate<CQARNSystemMgr>(m_systems, create);
}

IQARNAxisGridMgr* CQARNProjectObject::GetAxisGridMgr(bool create) {
    return GetOrCreate<CQARNAxisGridMgr>(m_axisGrids, create);
}

IQARNGraphLibraryMgr* CQARNProjectObject::GetGraphLibraryMgr(bool create) {
    return GetOrCreate<CQARNGraphLibraryMgr>(m_graphLibrary, create);
}

IQARNCustomProfileTemplateMgr* CQARNProjectObject::GetCustomProfileTemplateMgr(bool create) {
    return GetOrCreate<CQARNCustomProfileTemplateMgr>(m_profileTemplates, create);
}

void CQARNProjectObject::ReleaseAllSections() {
    // Pointers that callers got from the getters must not be used from here on. A later getter
    // call with create set starts a new section with none of the old content.
    m_fileInfo.reset();
    m_settings.reset();
    m_templates.reset();
    m_results.reset();
    m_editions.reset();
    m_topology.reset();
    m_components.reset();
    m_materials.reset();
    m_systems.reset();
    m_axisGrids.reset();
    m_graphLibrary.reset();
    m_profileTemplates.reset();
    m_specialEntities.reset();
    m_drawingElements.reset();
    m_groups.reset();
    m_privateProperties.reset();
    m_categories.reset();
    m_billsAndQuotas.reset();
    m_invalidData.reset();
    // Called through the class, not a member, so it concerns the shared instance behind
    // GetUserSteelMgr.
    CQARNUserSteelMgr::ReleaseUserSteelMgr();
}

IQARNSpecialEntitySection* CQARNProjectObject::GetSpecialEntitySection(bool create) {
    return GetOrCreate<CQARNSpecialEntitySection>(m_specialEntities, create);
}

IQARNGeometryElementSection* CQARNProjectObject::GetGeometryElementSection(bool create) {
    return GetOrCreate<CQARNGeometryElementSection>(m_drawingElements, create);
}

IQARNCompGroupAndTemplateManager* CQARNProjectObject::GetCompGroupAndTemplateManager() {
    // Passing true means that this getter, like the next two, builds the object on demand; it
    // offers no way to ask whether one exists without creating it.
    return GetOrCreate<CQARNCompGroupAndTemplateManager>(m_groups, true);
}

Product::IQARNPrivatePropertyCenter* CQARNProjectObject::GetPrivatePropertyCenter() {
    // Separate from the centre that CQARNProjectSettingSection builds from the same class; each
    // holder has its own.
    return GetOrCreate<Product::CQARNPrivatePropertyCenter>(m_privateProperties, true);
}

CalculationResource::IQARNQingDanDingEMgrOfComp* CQARNProjectObject::GetQingDanDingEMgrOfComp() {
    return GetOrCreate<CalculationResource::CQARNQingDanDingEMgrOfComp>(m_billsAndQuotas, true);
}

IQARNCSCategoryMgr* CQARNProjectObject::GetCSCategoryMgr(bool create) {
    return GetOrCreate<CQARNCSCategoryMgr>(m_categories, create);
}

IQARNInvalidDataMgr* CQARNProjectObject::GetInvalidDataMgr(bool create) {
    return GetOrCreate<CQARNInvalidDataMgr>(m_invalidData, create);
}

std::wstring CQARNProjectObject::GetKeyedStringSecond(int key) const {
    // A key that was never set reads as an empty string and cannot be told from a stored empty
    // one.
    return OrEmpty(Find(m_keyedStrings, key)).second;
}

std::wstring CQARNProjectObject::GetKeyedStringFirst(int key) const {
    return OrEmpty(Find(m_keyedStrings, key)).first;
}

void CQARNProjectObject::SetKeyedStringPair(int key, std::wstring first, std::wstring second) {
    // Both halves are replaced. After SetKeyedStringPair(7, L"a", L"b"), GetKeyedStringFirst(7)
    // gives a and GetKeyedStringSecond(7) gives b; to change one half, read the other first and
    // pass it back in.
    m_keyedStrings[key] = {std::move(first), std::move(second)};
}

IQARNProjectObject* CreateProjectObjectPtr(EQARNPruductType type, const wchar_t* name) {
    // Forwards to the three-argument overload so that the checks stand in one place.
    return CreateProjectObjectPtr(type, name, L"");
}

IQARNProjectObject* CreateProjectObjectPtr(EQARNPruductType type, const wchar_t* name, const wchar_t* secondName) {
    // The null tests must come before the constructor call, which turns both pointers into
    // std::wstring; building one from null is undefined behaviour. An empty name is accepted.
    if (type == EQARNPruductType::Invalid || !name || !secondName) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    return new CQARNProjectObject(type, name, secondName);
}

}  // namespace QARN::Interface
