/*
 * Creates contents and records in their lists and returns each new one for the caller to fill in.
 */
#include "Resource/Reinforcement/QARNCustomReinforcement.h"

#include "Resource/Reinforcement/QARNCustomReinforcementContent.h"
#include "Support/Containers.h"

namespace QARN::ReinforcementResource {

CQARNCustomReinforcement::CQARNCustomReinforcement(const std::wstring& id, const std::wstring& name)
    : m_id(id), m_name(name) {}

IQARNCustomReinforcementContent* CQARNCustomReinforcement::AddNewContent() {
    return AppendNew<CQARNCustomReinforcementContent>(*m_contents);
}

SQARNCustomReinforcementRecord* CQARNCustomReinforcement::AddNewRecord() {
    return AppendNew(*m_records);
}

// Empties the two lists only; identifier, name, text, value and attribute stay.
bool CQARNCustomReinforcement::ClearAll() {
    m_contents.Clear();
    m_records.Clear();
    return true;
}

}  // namespace QARN::ReinforcementResource
