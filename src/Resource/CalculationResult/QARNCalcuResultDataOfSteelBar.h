/*
 * Collects calculation results in five separate owning lists, numbered 0 to 4. An adder appends a
 * new item to its list and returns it for filling; the getter with the same number gives access to
 * that list.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/CalculationResult/IQARNCalcuResultDataOfSteelBar.h>

#include "Support/Containers.h"

namespace QARN::CalculationResource {

class CQARNCalcuResultDataOfSteelBar final : public IQARNCalcuResultDataOfSteelBar {
public:
    // The list holds the item from the start, so the caller only fills it in and does not free it.
    SQARNSteelBarResultItem0* AddNewResultItem0() override { return AppendNew(*m_list0); }
    SQARNSteelBarResultItem1* AddNewResultItem1() override { return AppendNew(*m_list1); }
    SQARNSteelBarResultItem2* AddNewResultItem2() override { return AppendNew(*m_list2); }
    SQARNSteelBarResultItem3* AddNewResultItem3() override { return AppendNew(*m_list3); }
    // A reference to the stored list, valid until FreeMyself; changes made through it change the
    // results.
    std::list<SQARNSteelBarResultItem0*>& GetResultList0() override { return *m_list0; }
    std::list<SQARNSteelBarResultItem1*>& GetResultList1() override { return *m_list1; }
    std::list<SQARNSteelBarResultItem2*>& GetResultList2() override { return *m_list2; }
    std::list<SQARNSteelBarResultItem3*>& GetResultList3() override { return *m_list3; }
    // List 4 takes the item type without a number, unlike lists 0 to 3.
    SQARNSteelBarResultItem* AddNewResultItem4() override { return AppendNew(*m_list4); }
    std::list<SQARNSteelBarResultItem*>& GetResultList4() override { return *m_list4; }
    void ClearAllResults() override;
    void FreeMyself() override { delete this; }

private:
    Owning<std::list<SQARNSteelBarResultItem0*>> m_list0;
    Owning<std::list<SQARNSteelBarResultItem1*>> m_list1;
    Owning<std::list<SQARNSteelBarResultItem2*>> m_list2;
    Owning<std::list<SQARNSteelBarResultItem3*>> m_list3;
    Owning<std::list<SQARNSteelBarResultItem*>> m_list4;
};

}  // namespace QARN::CalculationResource
