/*
 * Holds the project's setting handlers by pointer in one owning list, which callers can read,
 * extend, replace or detach.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Calculation/IQARNProjectCalcuSetMgr.h>

namespace QARN::CalculationResource {

class CQARNProjectCalcuSetMgr final : public IQARNProjectCalcuSetMgr {
public:
    std::list<IQARNHandleCalcuSetting*>& GetCalcuSettings() override { return *m_settings; }
    void AddCalcuSetting(IQARNHandleCalcuSetting* setting) override;
    IQARNHandleCalcuSetting* CreateCalcuSetting() const override;
    void DetachCalcuSettings() override { m_settings.Detach(); }
    // Copies the pointers, not the handlers, so afterwards both lists name the same objects.
    void SetCalcuSettings(const std::list<IQARNHandleCalcuSetting*>& settings) override { *m_settings = settings; }
    void FreeMyself() override { delete this; }

private:
    Owning<std::list<IQARNHandleCalcuSetting*>> m_settings;
};

}  // namespace QARN::CalculationResource
