/*
 * Maintains a name and a map of parameters, where setting a key again replaces its value.
 */
#include <QARNModel/Resource/Reinforcement/QARNReinforcement.h>

#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::ReinforcementResource {

void CQARNReinforcement::SetParameter(const std::wstring& key, const std::wstring& value) {
    m_parameters.insert_or_assign(key, value);
}

std::size_t CQARNReinforcement::RemoveParameter(const std::wstring& key) {
    // The count is 0 or 1, since a key occurs at most once.
    return Remove(m_parameters, key) ? 1 : 0;
}

void CQARNReinforcement::CopyFrom(const CQARNReinforcement* source) {
    // OrEmpty settles the null source here, so the assignments need no check.
    const CQARNReinforcement& original = OrEmpty(source);
    m_name = original.m_name;
    m_parameters = original.m_parameters;
}

}  // namespace QARN::ReinforcementResource
