/*
 * Collects building results in five lists that are filled one record at a time: an adder returns
 * the new record, and the caller then writes its fields through that pointer.
 */
#pragma once

#include <list>

#include <QARNModel/Resource/CalculationResult/QARNCalcuResultRecords.h>

namespace QARN::CalculationResource {

/// The building results in numbered lists. Adding appends an empty record, which the store owns.
class IQARNCalcuResultDataOfBuild {
public:
    virtual SQARNBuildResultItem0* AddNewResultItem0() = 0;
    virtual SQARNCalcuResultFiveTexts* AddNewResultItem1() = 0;
    virtual SQARNCalcuResultFiveTexts* AddNewResultItem2() = 0;
    // Shares its record type with list 4, so the compiler does not notice a mix-up of the two.
    virtual SQARNBuildResultItem3* AddNewResultItem3() = 0;
    virtual SQARNBuildResultItem3* AddNewResultItem4() = 0;
    virtual std::list<SQARNBuildResultItem0*>& GetResultList0() = 0;
    virtual std::list<SQARNBuildResultItem3*>& GetResultList4() = 0;
    virtual std::list<SQARNCalcuResultFiveTexts*>& GetResultList1() = 0;
    virtual std::list<SQARNCalcuResultFiveTexts*>& GetResultList2() = 0;
    virtual std::list<SQARNBuildResultItem3*>& GetResultList3() = 0;
    // The store owns the records, so keep no pointer to one across this call.
    virtual void ClearAllResults() = 0;
    virtual void FreeMyself() = 0;
    virtual ~IQARNCalcuResultDataOfBuild() = default;
};

}  // namespace QARN::CalculationResource
