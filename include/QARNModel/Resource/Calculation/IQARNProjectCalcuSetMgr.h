#pragma once

#include <list>

#include <QARNModel/Resource/Calculation/IQARNHandleCalcuSetting.h>

namespace QARN::CalculationResource {

/// The project's calculation settings, which the manager owns.
class IQARNProjectCalcuSetMgr {
public:
    virtual std::list<IQARNHandleCalcuSetting*>& GetCalcuSettings() = 0;

    /// Takes `setting`. Null is ignored.
    virtual void AddCalcuSetting(IQARNHandleCalcuSetting* setting) = 0;

    /// A new setting, which is the caller's until it is added.
    virtual IQARNHandleCalcuSetting* CreateCalcuSetting() const = 0;

    /// Neither frees the settings held: they pass back to the caller. The manager takes the given ones.
    virtual void DetachCalcuSettings() = 0;
    virtual void SetCalcuSettings(const std::list<IQARNHandleCalcuSetting*>& settings) = 0;
    virtual void FreeMyself() = 0;
    virtual ~IQARNProjectCalcuSetMgr() = default;
};

}  // namespace QARN::CalculationResource
