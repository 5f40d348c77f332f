#pragma once

#include <string>
#include <vector>

#include <QARNModel/Interface/Catalogue/QARNUserSteelMgr.h>
#include <QARNModel/Product/QARNElement.h>

namespace QARN::ComponentGroup {

struct SQARNGroupTemplateInfo {
    std::wstring Text1;
    std::wstring Text2;
    std::wstring Text3;
};

/// The template of component groups. It does NOT own the elements in its two lists: take an element out of them before
/// freeing it.
class IQARNComponentGroupTemplate {
public:
    virtual ~IQARNComponentGroupTemplate() = default;
    virtual std::wstring& GetTemplateID() = 0;
    virtual void SetTemplateID(const std::wstring& id) = 0;
    virtual std::wstring& GetTemplateName() = 0;
    virtual void SetTemplateName(const std::wstring& name) = 0;

    /// The template frees whatever this pointer holds at the end.
    virtual SQARNGroupTemplateInfo*& GetTemplateInfo() = 0;

    /// The process-wide manager of the moment, valid until any project releases its sections.
    virtual Interface::CQARNUserSteelMgr* GetUserSteelMgr() const = 0;

    /// Adding gives false for null only: an element whose identifier the list has already is left out, with true.
    virtual std::vector<Product::CQARNElement*>& GetElementList1() = 0;
    virtual bool AddToElementList1(Product::CQARNElement* element) = 0;
    virtual std::vector<Product::CQARNElement*>& GetElementList2() = 0;
    virtual bool AddToElementList2(Product::CQARNElement* element) = 0;
};

}  // namespace QARN::ComponentGroup
