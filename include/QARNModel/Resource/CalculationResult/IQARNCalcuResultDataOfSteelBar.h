/*
 * Collects steel-bar results in five lists, each with a record type of its own, so a record cannot
 * be taken for one of another list. An adder returns the new record, which the caller fills in
 * through the pointer.
 */
#pragma once

#include <list>

#include <QARNModel/Resource/CalculationResult/QARNCalcuResultRecords.h>

namespace QARN::CalculationResource {

/// The steel-bar results in numbered lists. Adding appends an empty record, which the store owns.
class IQARNCalcuResultDataOfSteelBar {
public:
    virtual SQARNSteelBarResultItem0* AddNewResultItem0() = 0;
    virtual SQARNSteelBarResultItem1* AddNewResultItem1() = 0;
    virtual SQARNSteelBarResultItem2* AddNewResultItem2() = 0;
    virtual SQARNSteelBarResultItem3* AddNewResultItem3() = 0;
    virtual std::list<SQARNSteelBarResultItem0*>& GetResultList0() = 0;
    virtual std::list<SQARNSteelBarResultItem1*>& GetResultList1() = 0;
    virtual std::list<SQARNSteelBarResultItem2*>& GetResultList2() = 0;
    virtual std::list<SQARNSteelBarResultItem3*>& GetResultList3() = 0;
    // Belongs to list 4, although the name of its record type carries no number.
    virtual SQARNSteelBarResultItem* AddNewResultItem4() = 0;
    virtual std::list<SQARNSteelBarResultItem*>& GetResultList4() = 0;
    // The store owns the records, so keep no pointer to one across this call.
    virtual void ClearAllResults() = 0;
    virtual void FreeMyself() = 0;
    virtual ~IQARNCalcuResultDataOfSteelBar() = default;
};

}  // namespace QARN::CalculationResource
