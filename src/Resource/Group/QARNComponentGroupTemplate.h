/*
 * Describes a group template by its identity, an owned info record and two lists of element
 * pointers. The record exists from construction on, and the steel manager is looked up rather than
 * held.
 */
#pragma once

#include <QARNModel/Resource/Group/IQARNComponentGroupTemplate.h>

namespace QARN::ComponentGroup {

class CQARNComponentGroupTemplate final : public IQARNComponentGroupTemplate {
public:
    explicit CQARNComponentGroupTemplate(const std::wstring& id);
    ~CQARNComponentGroupTemplate() override;

    std::wstring& GetTemplateID() override { return m_id; }
    void SetTemplateID(const std::wstring& id) override { m_id = id; }
    std::wstring& GetTemplateName() override { return m_name; }
    void SetTemplateName(const std::wstring& name) override { m_name = name; }
    // A reference to the pointer itself, so a caller can swap the record; the destructor frees
    // whatever the member points to by then.
    SQARNGroupTemplateInfo*& GetTemplateInfo() override { return m_info; }
    Interface::CQARNUserSteelMgr* GetUserSteelMgr() const override {
        return Interface::CQARNUserSteelMgr::GetInstance();
    }
    // Elements pushed through this reference skip the null and identifier checks of
    // AddToElementList1; the same goes for the second list.
    std::vector<Product::CQARNElement*>& GetElementList1() override { return m_elements1; }
    bool AddToElementList1(Product::CQARNElement* element) override;
    std::vector<Product::CQARNElement*>& GetElementList2() override { return m_elements2; }
    bool AddToElementList2(Product::CQARNElement* element) override;

private:
    std::wstring m_id;
    std::wstring m_name;
    SQARNGroupTemplateInfo* m_info = new SQARNGroupTemplateInfo;
    // Plain pointers, which the destructor does not free.
    std::vector<Product::CQARNElement*> m_elements1;
    std::vector<Product::CQARNElement*> m_elements2;
};

}  // namespace QARN::ComponentGroup
