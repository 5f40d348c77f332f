/*
 * Offers the template interface over a single forest, which is all the state there is. Simple
 * calls are passed on right here, and those that check an argument or translate a result are in
 * the source file.
 */
#pragma once

#include <QARNModel/Interface/Catalogue/IQARNCustomProfileTemplateMgr.h>

#include "Resource/Profile/ProfileForest.h"

namespace QARN::Interface {

class CQARNCustomProfileTemplateMgr final : public IQARNCustomProfileTemplateMgr {
public:
    // Needs an object made with `new`.
    void FreeMyself() override { delete this; }
    ProfileResource::IQARNCustomProfileTreeNode* AddNewNodeToRoot(
        const std::wstring& id, const std::wstring& name, ProfileResource::EQARNProfileTreeNodeType type) override;
    ProfileResource::IQARNCustomProfileTreeNode* GetChildNodeFromRoot(const std::wstring& id) const override;
    // The forest's own list, not a copy: changes made through it skip the checks of
    // `AddNewNodeToRoot`. `GetNodesByType` refuses it as its output.
    ProfileResource::ProfileTreeNodes& GetChildNodes() override { return *m_roots; }
    bool RemoveChildNodeFromRoot(const std::wstring& id) override;
    void ClearChildNodes() override { m_roots.Clear(); }
    bool HasChildNodes() const override { return !(*m_roots).empty(); }
    bool IsExistChild(const std::wstring& id) const override;
    void GetNodesByType(ProfileResource::ProfileTreeNodes& out,
                        ProfileResource::EQARNProfileTreeNodeType type) const override;
    ProfileResource::IQARNCustomProfile* OnCreateCustomProfile(const std::wstring& id,
                                                               const std::wstring& name) const override;

private:
    ProfileResource::ProfileForest m_roots;
};

}  // namespace QARN::Interface
