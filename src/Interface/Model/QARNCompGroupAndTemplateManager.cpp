/*
 * Makes component group templates and groups and stores them at once in the manager's own lists.
 * Asking for a template whose identifier is already stored returns that template.
 */
#include "Interface/Model/QARNCompGroupAndTemplateManager.h"

#include <algorithm>
#include <iterator>

#include "Resource/Group/QARNComponentGroup.h"
#include "Resource/Group/QARNComponentGroupTemplate.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::Interface {

ComponentGroup::IQARNComponentGroupTemplate* CQARNCompGroupAndTemplateManager::OnCreateComponentGroupTemplate(
    const std::wstring& id) {
    auto* const stored = Find(*m_templates, id, &ComponentGroup::IQARNComponentGroupTemplate::GetTemplateID);
    return stored ? stored : AppendNew<ComponentGroup::CQARNComponentGroupTemplate>(*m_templates, id);
}

ComponentGroup::IQARNComponentGroup* CQARNCompGroupAndTemplateManager::OnCreateComponentGroup(const std::wstring& id) {
    // There is no search for an existing group, so two calls with "G1" store two groups.
    auto* const group = AppendNew<ComponentGroup::CQARNComponentGroup>(*m_groups);
    group->SetGroupID(id);
    return group;
}

std::vector<ComponentGroup::IQARNComponentGroup*>& CQARNCompGroupAndTemplateManager::GetGroupsOfTemplate(
    const std::wstring& templateID) {
    // Matches are appended to what m_result already holds; ClearGroupsOfTemplate is the call that
    // empties it between queries.
    std::ranges::copy_if(*m_groups, std::back_inserter(m_result),
                         HasKey(templateID, &ComponentGroup::IQARNComponentGroup::GetTemplateID));
    return m_result;
}

}  // namespace QARN::Interface
