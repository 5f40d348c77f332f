/*
 * Collects calculation results in nine separate owning lists, numbered 0 to 8. Each number has an
 * adder that appends a new item and returns it for filling, and a getter that gives the list
 * itself. The lists are independent, with no link between items of different lists, and
 * ClearAllResults empties them together.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/CalculationResult/IQARNCalcuResultDataOfMEP.h>

#include "Support/Containers.h"

namespace QARN::CalculationResource {

class CQARNCalcuResultDataOfMEP final : public IQARNCalcuResultDataOfMEP {
public:
    // The returned pointer is for filling in the item; the list already holds it, so the caller
    // must not add it again.
    SQARNMEPResultItem0* AddNewResultItem0() override { return AppendNew(*m_list0); }
    SQARNCalcuResultTwoTexts* AddNewResultItem1() override { return AppendNew(*m_list1); }
    SQARNCalcuResultFiveTexts* AddNewResultItem2() override { return AppendNew(*m_list2); }
    SQARNMEPResultItem3* AddNewResultItem3() override { return AppendNew(*m_list3); }
    SQARNMEPResultItem4* AddNewResultItem4() override { return AppendNew(*m_list4); }
    SQARNMEPResultItem5* AddNewResultItem5() override { return AppendNew(*m_list5); }
    // Items 6 and 7 have the same type, so the number in the name is all that separates their
    // lists.
    SQARNCalcuResultThreeTexts* AddNewResultItem6() override { return AppendNew(*m_list6); }
    SQARNCalcuResultThreeTexts* AddNewResultItem7() override { return AppendNew(*m_list7); }
    // Shares its item type with list 1, not with its neighbours.
    SQARNCalcuResultTwoTexts* AddNewResultItem8() override { return AppendNew(*m_list8); }
    // This is the live list, not a copy: items added later show up in it, and a change made
    // through it changes the stored results.
    std::list<SQARNMEPResultItem0*>& GetResultList0() override { return *m_list0; }
    std::list<SQARNCalcuResultTwoTexts*>& GetResultList1() override { return *m_list1; }
    std::list<SQARNCalcuResultFiveTexts*>& GetResultList2() override { return *m_list2; }
    std::list<SQARNMEPResultItem3*>& GetResultList3() override { return *m_list3; }
    std::list<SQARNMEPResultItem4*>& GetResultList4() override { return *m_list4; }
    std::list<SQARNMEPResultItem5*>& GetResultList5() override { return *m_list5; }
    std::list<SQARNCalcuResultThreeTexts*>& GetResultList6() override { return *m_list6; }
    std::list<SQARNCalcuResultThreeTexts*>& GetResultList7() override { return *m_list7; }
    std::list<SQARNCalcuResultTwoTexts*>& GetResultList8() override { return *m_list8; }
    void ClearAllResults() override;
    // Requires an object made with new; the lists go with it, so references to them end here.
    void FreeMyself() override { delete this; }

private:
    Owning<std::list<SQARNMEPResultItem0*>> m_list0;
    Owning<std::list<SQARNCalcuResultTwoTexts*>> m_list1;
    Owning<std::list<SQARNCalcuResultFiveTexts*>> m_list2;
    Owning<std::list<SQARNMEPResultItem3*>> m_list3;
    Owning<std::list<SQARNMEPResultItem4*>> m_list4;
    Owning<std::list<SQARNMEPResultItem5*>> m_list5;
    Owning<std::list<SQARNCalcuResultThreeTexts*>> m_list6;
    Owning<std::list<SQARNCalcuResultThreeTexts*>> m_list7;
    Owning<std::list<SQARNCalcuResultTwoTexts*>> m_list8;
};

}  // namespace QARN::CalculationResource
