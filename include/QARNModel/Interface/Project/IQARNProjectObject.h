#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Interface/Catalogue/IQARNCSCategoryMgr.h>
#include <QARNModel/Interface/Catalogue/IQARNCustomProfileTemplateMgr.h>
#include <QARNModel/Interface/Catalogue/IQARNGraphLibraryMgr.h>
#include <QARNModel/Interface/Catalogue/IQARNMaterialSection.h>
#include <QARNModel/Interface/Catalogue/QARNUserSteelMgr.h>
#include <QARNModel/Interface/Model/IQARNAxisGridMgr.h>
#include <QARNModel/Interface/Model/IQARNCompGroupAndTemplateManager.h>
#include <QARNModel/Interface/Model/IQARNConcreteCompSection.h>
#include <QARNModel/Interface/Model/IQARNGeometryElementSection.h>
#include <QARNModel/Interface/Model/IQARNResultOfCalculationSection.h>
#include <QARNModel/Interface/Model/IQARNSpecialEntitySection.h>
#include <QARNModel/Interface/Model/IQARNSystemMgr.h>
#include <QARNModel/Interface/Model/IQARNTemplateCompSection.h>
#include <QARNModel/Interface/Model/IQARNTopologySection.h>
#include <QARNModel/Interface/Project/IQARNFileInfoSection.h>
#include <QARNModel/Interface/Project/IQARNInvalidDataMgr.h>
#include <QARNModel/Interface/Project/IQARNProjectEditionMgr.h>
#include <QARNModel/Interface/Project/IQARNProjectSettingSection.h>
#include <QARNModel/Interface/Project/QARNPruductType.h>
#include <QARNModel/Product/Parameter/IQARNPrivatePropertyCenter.h>
#include <QARNModel/Resource/QingDanDingE/IQARNQingDanDingEMgrOfComp.h>

namespace QARN::Interface {

/// The root of one project's model. It owns its sections and managers, and `FreeMyself` frees it with all of them.
/// A getter with a `create` flag makes a missing section when the flag is set, and else gives null for it.
class IQARNProjectObject {
public:
    virtual void FreeMyself() = 0;
    virtual const std::wstring& GetProjectName() const = 0;

    /// An empty name is ignored.
    virtual void SetProjectName(const std::wstring& name) = 0;
    virtual void SetProjectSecondName(const std::wstring& name) = 0;
    virtual const std::wstring& GetProjectSecondName() const = 0;
    virtual IQARNFileInfoSection* GetFileInfoSection(bool create) = 0;
    virtual IQARNProjectSettingSection* GetProjectSettingSection(bool create) = 0;
    virtual IQARNTemplateCompSection* GetTemplateCompSection(bool create) = 0;
    virtual IQARNResultOfCalculationSection* GetResultOfCalculationSection(bool create) = 0;
    virtual IQARNProjectEditionMgr* GetProjectEditionMgr(bool create) = 0;
    virtual IQARNTopologySection* GetTopologySection(bool create) = 0;
    virtual IQARNConcreteCompSection* GetConcreteCompSection(bool create) = 0;
    virtual IQARNMaterialSection* GetMaterialSection(bool create) = 0;
    virtual IQARNSystemMgr* GetSystemMgr(bool create) = 0;
    virtual IQARNAxisGridMgr* GetAxisGridMgr(bool create) = 0;
    virtual IQARNGraphLibraryMgr* GetGraphLibraryMgr(bool create) = 0;
    virtual IQARNCustomProfileTemplateMgr* GetCustomProfileTemplateMgr(bool create) = 0;

    /// Frees every section and manager; the names, the product type and the keyed strings stay.
    /// This and `FreeMyself` also destroy the user-steel manager, which all projects of the process share.
    virtual void ReleaseAllSections() = 0;
    virtual EQARNPruductType GetProductType() const = 0;
    virtual IQARNSpecialEntitySection* GetSpecialEntitySection(bool create) = 0;
    virtual IQARNGeometryElementSection* GetGeometryElementSection(bool create) = 0;

    /// The process-wide manager, valid until any project releases its sections.
    virtual CQARNUserSteelMgr* GetUserSteelMgr() const = 0;

    /// The getters without a flag always make what is missing. `GetPrivatePropertyCenter` gives the project's own
    /// private properties, which `ReleaseAllSections` frees; those of the project-wide settings are another centre,
    /// the one of `IQARNProjectSettingSection::GetPrivatePropertyCenter`.
    virtual IQARNCompGroupAndTemplateManager* GetCompGroupAndTemplateManager() = 0;
    virtual Product::IQARNPrivatePropertyCenter* GetPrivatePropertyCenter() = 0;
    virtual CalculationResource::IQARNQingDanDingEMgrOfComp* GetQingDanDingEMgrOfComp() = 0;
    virtual IQARNCSCategoryMgr* GetCSCategoryMgr(bool create) = 0;
    virtual IQARNInvalidDataMgr* GetInvalidDataMgr(bool create) = 0;

    /// Empty when the key is absent.
    virtual std::wstring GetKeyedStringSecond(int key) const = 0;
    virtual std::wstring GetKeyedStringFirst(int key) const = 0;
    virtual void SetKeyedStringPair(int key, std::wstring first, std::wstring second) = 0;
    virtual ~IQARNProjectObject() = default;
};

/// A new, empty project, which the caller frees with `FreeMyself`. Every new project empties the process's log.
/// The product type `Invalid` and a null name are logged and refused.
QARN_API IQARNProjectObject* CreateProjectObjectPtr(EQARNPruductType type, const wchar_t* name);
QARN_API IQARNProjectObject* CreateProjectObjectPtr(EQARNPruductType type, const wchar_t* name,
                                                    const wchar_t* secondName);

}  // namespace QARN::Interface
