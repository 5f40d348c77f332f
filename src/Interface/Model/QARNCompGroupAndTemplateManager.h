/*
 * Declares the manager that owns component group templates and groups and hands out references to
 * its own lists.
 */
#pragma once

#include <QARNModel/Interface/Model/IQARNCompGroupAndTemplateManager.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNCompGroupAndTemplateManager final : public IQARNCompGroupAndTemplateManager {
public:
    ComponentGroup::IQARNComponentGroupTemplate* OnCreateComponentGroupTemplate(const std::wstring& id) override;
    ComponentGroup::IQARNComponentGroup* OnCreateComponentGroup(const std::wstring& id) override;
    std::vector<ComponentGroup::IQARNComponentGroupTemplate*>& GetComponentGroupTemplates() override {
        return *m_templates;
    }
    std::vector<ComponentGroup::IQARNComponentGroup*>& GetComponentGroups() override { return *m_groups; }
    std::vector<ComponentGroup::IQARNComponentGroup*>& GetGroupsOfTemplate(const std::wstring& templateID) override;
    // Empties just the list of results; the groups themselves stay in m_groups.
    void ClearGroupsOfTemplate() override { m_result.clear(); }

private:
    Owning<std::vector<ComponentGroup::IQARNComponentGroupTemplate*>> m_templates;
    Owning<std::vector<ComponentGroup::IQARNComponentGroup*>> m_groups;
    // Plain pointers, since m_groups owns the groups. All queries share this one list, so a
    // reference returned earlier also shows the matches of a later query.
    std::vector<ComponentGroup::IQARNComponentGroup*> m_result;
};

}  // namespace QARN::Interface
