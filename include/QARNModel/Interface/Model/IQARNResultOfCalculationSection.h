#pragma once

#include <QARNModel/Resource/CalculationResult/IQARNCalcuResultDataOfBuild.h>
#include <QARNModel/Resource/CalculationResult/IQARNCalcuResultDataOfMEP.h>
#include <QARNModel/Resource/CalculationResult/IQARNCalcuResultDataOfSteelBar.h>

namespace QARN::Interface {

/// The stores of calculation results, which the section owns. A getter makes a missing one when `create` is set.
class IQARNResultOfCalculationSection {
public:
    virtual void FreeMyself() = 0;
    virtual CalculationResource::IQARNCalcuResultDataOfSteelBar* GetCalcuResultDataOfSteelBar(bool create) = 0;
    virtual CalculationResource::IQARNCalcuResultDataOfBuild* GetCalcuResultDataOfBuild(bool create) = 0;
    virtual CalculationResource::IQARNCalcuResultDataOfMEP* GetCalcuResultDataOfMEP(bool create) = 0;
    virtual void ReleaseAllResults() = 0;
    virtual ~IQARNResultOfCalculationSection() = default;
};

}  // namespace QARN::Interface
