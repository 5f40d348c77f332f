#pragma once

#include <string>
#include <vector>

#include <QARNModel/Resource/Group/IQARNComponentGroup.h>
#include <QARNModel/Resource/Group/IQARNComponentGroupTemplate.h>

namespace QARN::Interface {

/// The project's component groups and their templates, which the manager makes and owns. Nothing here logs.
class IQARNCompGroupAndTemplateManager {
public:
    virtual ~IQARNCompGroupAndTemplateManager() = default;

    /// The stored template with that identifier, or else a new one.
    virtual ComponentGroup::IQARNComponentGroupTemplate* OnCreateComponentGroupTemplate(const std::wstring& id) = 0;

    /// Always a new group: identifiers may repeat.
    virtual ComponentGroup::IQARNComponentGroup* OnCreateComponentGroup(const std::wstring& id) = 0;
    virtual std::vector<ComponentGroup::IQARNComponentGroupTemplate*>& GetComponentGroupTemplates() = 0;
    virtual std::vector<ComponentGroup::IQARNComponentGroup*>& GetComponentGroups() = 0;

    /// APPENDS the template's groups to one result list, which grows until `ClearGroupsOfTemplate`, and returns that.
    virtual std::vector<ComponentGroup::IQARNComponentGroup*>& GetGroupsOfTemplate(const std::wstring& templateID) = 0;
    virtual void ClearGroupsOfTemplate() = 0;
};

}  // namespace QARN::Interface
