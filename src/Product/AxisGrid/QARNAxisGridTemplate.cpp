/*
 * Stores the identifier and the name that a grid template is built with.
 */
#include <QARNModel/Product/AxisGrid/QARNAxisGridTemplate.h>

namespace QARN::Product {

CQARNAxisGridTemplate::CQARNAxisGridTemplate(const std::wstring& id, const std::wstring& name)
    : m_id(id), m_name(name) {}

}  // namespace QARN::Product
