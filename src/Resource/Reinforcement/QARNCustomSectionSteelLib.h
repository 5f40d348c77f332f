/*
 * Keeps section steels in an owned list, keyed by Name when added through AddSectionSteel, while
 * GetSectionSteels gives the live vector without that check.
 */
#pragma once

#include <QARNModel/Resource/Reinforcement/IQARNCustomSectionSteelLib.h>

namespace QARN::ReinforcementResource {

class CQARNCustomSectionSteelLib final : public IQARNCustomSectionSteelLib {
public:
    bool AddSectionSteel(SQARNSectionSteel* record) override;
    std::vector<SQARNSectionSteel*>& GetSectionSteels() override { return *m_records; }
    void FreeMyself() override { delete this; }

private:
    Owning<std::vector<SQARNSectionSteel*>> m_records;
};

}  // namespace QARN::ReinforcementResource
