/*
 * Declares a section that owns up to three calculation results, each made on request and kept
 * until all are released.
 */
#pragma once

#include <QARNModel/Interface/Model/IQARNResultOfCalculationSection.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNResultOfCalculationSection final : public IQARNResultOfCalculationSection {
public:
    void FreeMyself() override { delete this; }
    CalculationResource::IQARNCalcuResultDataOfSteelBar* GetCalcuResultDataOfSteelBar(bool create) override;
    CalculationResource::IQARNCalcuResultDataOfBuild* GetCalcuResultDataOfBuild(bool create) override;
    CalculationResource::IQARNCalcuResultDataOfMEP* GetCalcuResultDataOfMEP(bool create) override;
    void ReleaseAllResults() override;

private:
    // Null until a getter is asked to create the result. Callers receive a plain pointer and must
    // not delete it.
    Owned<CalculationResource::IQARNCalcuResultDataOfSteelBar> m_steelBars;
    Owned<CalculationResource::IQARNCalcuResultDataOfBuild> m_building;
    Owned<CalculationResource::IQARNCalcuResultDataOfMEP> m_services;
};

}  // namespace QARN::Interface
