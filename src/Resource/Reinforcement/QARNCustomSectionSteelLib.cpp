/*
 * Passes a section steel on to HoldUnlessKeyTaken with its Name as the key.
 */
#include "Resource/Reinforcement/QARNCustomSectionSteelLib.h"

#include "Support/Containers.h"

namespace QARN::ReinforcementResource {

bool CQARNCustomSectionSteelLib::AddSectionSteel(SQARNSectionSteel* record) {
    return HoldUnlessKeyTaken(*m_records, record, &SQARNSectionSteel::Name);
}

}  // namespace QARN::ReinforcementResource
