/*
 * Sets up and tears down a group template and fills its two element lists. Both lists share one
 * helper but are checked separately, so an element may be in both.
 */
#include "Resource/Group/QARNComponentGroupTemplate.h"

#include <QARNModel/Ownership.h>

#include "Support/Containers.h"

namespace QARN::ComponentGroup {
namespace {

// True means that the element was not null, not that it was appended: the outcome of the
// identifier check is not reported.
bool AddElement(std::vector<Product::CQARNElement*>& list, Product::CQARNElement* element) {
    if (!element) {
        return false;
    }
    AppendUnlessKeyTaken(list, element, &Product::CQARNElement::GetElementID);
    return true;
}

}  // namespace

CQARNComponentGroupTemplate::CQARNComponentGroupTemplate(const std::wstring& id) : m_id(id) {
    Interface::CQARNUserSteelMgr::GetInstance();  // hosts may count on the manager existing from here on
}

// The info record is the one thing freed here; the listed elements are left alone.
CQARNComponentGroupTemplate::~CQARNComponentGroupTemplate() {
    Free(m_info);
}

bool CQARNComponentGroupTemplate::AddToElementList1(Product::CQARNElement* element) {
    return AddElement(m_elements1, element);
}

bool CQARNComponentGroupTemplate::AddToElementList2(Product::CQARNElement* element) {
    return AddElement(m_elements2, element);
}

}  // namespace QARN::ComponentGroup
