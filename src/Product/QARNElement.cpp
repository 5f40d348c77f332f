/*
 * Builds an element from its type and identifier, and lets it delete itself.
 */
#include <QARNModel/Product/QARNElement.h>

namespace QARN::Product {

void CQARNElement::FreeMyself() {
    delete this;
}

CQARNElement::CQARNElement(EQARNComponentType type, const std::wstring& id) : m_type(type), m_id(id) {}

}  // namespace QARN::Product
