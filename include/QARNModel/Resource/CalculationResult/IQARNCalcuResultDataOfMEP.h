/*
 * Collects building-services results in nine lists, each with its own adder and getter under the
 * same number. An adder returns the new record for the caller to fill in, and the getter later
 * gives the list of pointers itself, not a copy.
 */
#pragma once

#include <list>

#include <QARNModel/Resource/CalculationResult/QARNCalcuResultRecords.h>

namespace QARN::CalculationResource {

/// The building-services results in numbered lists. Adding appends an empty record, which the store owns.
class IQARNCalcuResultDataOfMEP {
public:
    virtual SQARNMEPResultItem0* AddNewResultItem0() = 0;
    // Lists 1 and 8 share this record type, and lists 6 and 7 share another; only the number in
    // the call tells them apart.
    virtual SQARNCalcuResultTwoTexts* AddNewResultItem1() = 0;
    virtual SQARNCalcuResultFiveTexts* AddNewResultItem2() = 0;
    virtual SQARNMEPResultItem3* AddNewResultItem3() = 0;
    virtual SQARNMEPResultItem4* AddNewResultItem4() = 0;
    virtual SQARNMEPResultItem5* AddNewResultItem5() = 0;
    virtual SQARNCalcuResultThreeTexts* AddNewResultItem6() = 0;
    virtual SQARNCalcuResultThreeTexts* AddNewResultItem7() = 0;
    virtual SQARNCalcuResultTwoTexts* AddNewResultItem8() = 0;
    virtual std::list<SQARNMEPResultItem0*>& GetResultList0() = 0;
    virtual std::list<SQARNCalcuResultTwoTexts*>& GetResultList1() = 0;
    virtual std::list<SQARNCalcuResultFiveTexts*>& GetResultList2() = 0;
    virtual std::list<SQARNMEPResultItem3*>& GetResultList3() = 0;
    virtual std::list<SQARNMEPResultItem4*>& GetResultList4() = 0;
    virtual std::list<SQARNMEPResultItem5*>& GetResultList5() = 0;
    virtual std::list<SQARNCalcuResultThreeTexts*>& GetResultList6() = 0;
    virtual std::list<SQARNCalcuResultThreeTexts*>& GetResultList7() = 0;
    virtual std::list<SQARNCalcuResultTwoTexts*>& GetResultList8() = 0;
    // The store owns the records, so keep no pointer to one across this call.
    virtual void ClearAllResults() = 0;
    virtual void FreeMyself() = 0;

protected:
    // Protected and not virtual, so the store is released through `FreeMyself` and not by `delete`
    // on this interface.
    ~IQARNCalcuResultDataOfMEP() = default;
};

}  // namespace QARN::CalculationResource
