/*
 * Collects calculation results in five separate owning lists. A caller adds an empty item to a
 * list, fills it through the returned pointer, and later reads the items back through the list
 * with the same number.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/CalculationResult/IQARNCalcuResultDataOfBuild.h>

#include "Support/Containers.h"

namespace QARN::CalculationResource {

class CQARNCalcuResultDataOfBuild final : public IQARNCalcuResultDataOfBuild {
public:
    // The item is already in the list when it is returned, so the caller fills it in but does not
    // add or free it.
    SQARNBuildResultItem0* AddNewResultItem0() override { return AppendNew(*m_list0); }
    SQARNCalcuResultFiveTexts* AddNewResultItem1() override { return AppendNew(*m_list1); }
    SQARNCalcuResultFiveTexts* AddNewResultItem2() override { return AppendNew(*m_list2); }
    SQARNBuildResultItem3* AddNewResultItem3() override { return AppendNew(*m_list3); }
    // Items 3 and 4 share a type but go to different lists; the compiler would not notice a mix-up
    // of the two.
    SQARNBuildResultItem3* AddNewResultItem4() override { return AppendNew(*m_list4); }
    std::list<SQARNBuildResultItem0*>& GetResultList0() override { return *m_list0; }
    std::list<SQARNBuildResultItem3*>& GetResultList4() override { return *m_list4; }
    std::list<SQARNCalcuResultFiveTexts*>& GetResultList1() override { return *m_list1; }
    std::list<SQARNCalcuResultFiveTexts*>& GetResultList2() override { return *m_list2; }
    std::list<SQARNBuildResultItem3*>& GetResultList3() override { return *m_list3; }
    void ClearAllResults() override;
    void FreeMyself() override { delete this; }

private:
    Owning<std::list<SQARNBuildResultItem0*>> m_list0;
    // Lists 1 and 2 also share a type, so only the number keeps them apart.
    Owning<std::list<SQARNCalcuResultFiveTexts*>> m_list1;
    Owning<std::list<SQARNCalcuResultFiveTexts*>> m_list2;
    Owning<std::list<SQARNBuildResultItem3*>> m_list3;
    Owning<std::list<SQARNBuildResultItem3*>> m_list4;
};

}  // namespace QARN::CalculationResource
