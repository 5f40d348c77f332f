/*
 * Passes a steel record on to HoldUnlessKeyTaken with its Name as the key.
 */
#include "Resource/Reinforcement/QARNUserSteelLib.h"

#include "Support/Containers.h"

namespace QARN::ReinforcementResource {

bool CQARNUserSteelLib::AddSteelRecord(SQARNUserSteelRecord* record) {
    return HoldUnlessKeyTaken(*m_records, record, &SQARNUserSteelRecord::Name);
}

}  // namespace QARN::ReinforcementResource
