/*
 * Checks that the stores for building, MEP and steel bar results keep their lists apart. One
 * template drives the three stores through pairs of member pointers, adding records, clearing them
 * and adding again. The section hands out the stores and finally releases them together.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Results = Host;

/// Takes pairs of an adder and the getter of its list.
template <class Store, class... Lists>
void ExpectSeparateLists(Store& store, Lists... lists) {
    // Adds two records and expects exactly these two, in order. An adder that writes to a wrong
    // list is caught either way: its own list comes up short, or a list filled later holds too
    // many.
    const auto fill = [&](auto list) {
        const auto* const first = (store.*list.first)();
        const auto* const second = (store.*list.first)();
        EXPECT_THAT((store.*list.second)(), ElementsAre(first, second));
    };
    (fill(lists), ...);
    // Clearing must empty the lists but leave the store usable, which the second filling proves.
    store.ClearAllResults();
    EXPECT_TRUE(((store.*lists.second)().empty() && ...));
    (fill(lists), ...);
}

TEST_F(Results, EachRecordGoesToTheEndOfItsOwnList) {
    IQARNResultOfCalculationSection& section = *project->GetResultOfCalculationSection(true);
    using B = IQARNCalcuResultDataOfBuild;
    using M = IQARNCalcuResultDataOfMEP;
    using S = IQARNCalcuResultDataOfSteelBar;
    // The number in an adder's name must match that of its getter. A new list needs its own pair
    // here, since the template checks only what it is given.
    ExpectSeparateLists(
        *section.GetCalcuResultDataOfBuild(true), std::pair(&B::AddNewResultItem0, &B::GetResultList0),
        std::pair(&B::AddNewResultItem1, &B::GetResultList1), std::pair(&B::AddNewResultItem2, &B::GetResultList2),
        std::pair(&B::AddNewResultItem3, &B::GetResultList3), std::pair(&B::AddNewResultItem4, &B::GetResultList4));
    ExpectSeparateLists(
        *section.GetCalcuResultDataOfMEP(true), std::pair(&M::AddNewResultItem0, &M::GetResultList0),
        std::pair(&M::AddNewResultItem1, &M::GetResultList1), std::pair(&M::AddNewResultItem2, &M::GetResultList2),
        std::pair(&M::AddNewResultItem3, &M::GetResultList3), std::pair(&M::AddNewResultItem4, &M::GetResultList4),
        std::pair(&M::AddNewResultItem5, &M::GetResultList5), std::pair(&M::AddNewResultItem6, &M::GetResultList6),
        std::pair(&M::AddNewResultItem7, &M::GetResultList7), std::pair(&M::AddNewResultItem8, &M::GetResultList8));
    ExpectSeparateLists(
        *section.GetCalcuResultDataOfSteelBar(true), std::pair(&S::AddNewResultItem0, &S::GetResultList0),
        std::pair(&S::AddNewResultItem1, &S::GetResultList1), std::pair(&S::AddNewResultItem2, &S::GetResultList2),
        std::pair(&S::AddNewResultItem3, &S::GetResultList3), std::pair(&S::AddNewResultItem4, &S::GetResultList4));
    // After the release, asking with false must give null instead of making a new store, so
    // pointers obtained earlier must not be used any more.
    section.ReleaseAllResults();
    EXPECT_FALSE(section.GetCalcuResultDataOfBuild(false) || section.GetCalcuResultDataOfMEP(false) ||
                 section.GetCalcuResultDataOfSteelBar(false));
}

}  // namespace
}  // namespace QARN::Test
