/*
 * Manages the root nodes of the profile templates and creates profiles. The arguments are checked
 * here where needed, while storing, searching and removing are left to the forest.
 */
#include "Interface/Catalogue/QARNCustomProfileTemplateMgr.h"

#include "QARNModel/Refusal.h"
#include "Resource/Profile/QARNCustomProfile.h"

namespace QARN::Interface {

ProfileResource::IQARNCustomProfileTreeNode* CQARNCustomProfileTemplateMgr::AddNewNodeToRoot(
    const std::wstring& id, const std::wstring& name, ProfileResource::EQARNProfileTreeNodeType type) {
    // Tested before the forest is touched, so a refused call adds nothing.
    if (id.empty() || type == ProfileResource::EQARNProfileTreeNodeType::Invalid) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return m_roots.AddNew(id, name, type, nullptr);
}

ProfileResource::IQARNCustomProfileTreeNode* CQARNCustomProfileTemplateMgr::GetChildNodeFromRoot(
    const std::wstring& id) const {
    return m_roots.GetByID(id);
}

bool CQARNCustomProfileTemplateMgr::RemoveChildNodeFromRoot(const std::wstring& id) {
    return m_roots.RemoveByID(id);
}

bool CQARNCustomProfileTemplateMgr::IsExistChild(const std::wstring& id) const {
    return m_roots.GetByID(id) != nullptr;
}

void CQARNCustomProfileTemplateMgr::GetNodesByType(ProfileResource::ProfileTreeNodes& out,
                                                   ProfileResource::EQARNProfileTreeNodeType type) const {
    // `out` can be the list that `GetChildNodes` hands out, and clearing that would lose the roots
    // themselves. In this case, and for the type `Invalid`, `out` keeps what it had.
    if (type != ProfileResource::EQARNProfileTreeNodeType::Invalid && &out != &*m_roots) {
        out.clear();
        m_roots.Collect(out, type);
    }
}

ProfileResource::IQARNCustomProfile* CQARNCustomProfileTemplateMgr::OnCreateCustomProfile(
    const std::wstring& id, const std::wstring& name) const {
    // The manager keeps no pointer to the new profile, so it is up to the caller to hold it.
    return id.empty() ? nullptr : new ProfileResource::CQARNCustomProfile(id, name);
}

}  // namespace QARN::Interface
