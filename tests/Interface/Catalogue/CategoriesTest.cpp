/*
 * Checks the first-match rules for items and categories that share a name, the single storage of
 * repeated pointers, and maps that are set from the manager's own data.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Categories : public Host {
protected:
    IQARNCSCategoryMgr& manager = *project->GetCSCategoryMgr(true);
};

TEST_F(Categories, ItemOperationsActOnTheFirstOfAName) {
    const auto category = Own(manager.OnCreateCSCategory());
    category->AddItem({L"a"});
    // The list goes from [a] to [a, a] to [b, a, a]: an absent name still adds the item, and
    // SetItemList then reaches just the first a.
    category->InsertItemBefore({L"a"}, L"absent");
    category->InsertItemBefore({L"b"}, L"a");
    EXPECT_TRUE(category->SetItemList(L"a", {L"value"}));
    EXPECT_FALSE(category->SetItemList(L"absent", {}));
    EXPECT_THAT(category->GetItems(),
                ElementsAre(FieldsAre(L"b", Texts{}), FieldsAre(L"a", Texts{L"value"}), FieldsAre(L"a", Texts{})));
}

TEST_F(Categories, TheManagerListsEachPointerOnce) {
    IQARNCSCategory* const first = manager.OnCreateCSCategory();
    IQARNCSCategory* const second = manager.OnCreateCSCategory();
    for (IQARNCSCategory* const category : std::vector<IQARNCSCategory*>{nullptr, first, second, first, nullptr}) {
        manager.AddCSCategory(category);
    }
    // The list is now null, first, second. The null is passed over, and first goes because its
    // name is empty.
    manager.RemoveCSCategory(L"");
    EXPECT_THAT(manager.GetCSCategories(), ElementsAre(nullptr, second));

    manager.SetCSCategoryMaps({{L"key", {{L"old", {}}}}});
    manager.SetCSCategoryMap(L"key", {{L"new", {}}});
    // The argument comes from the maps being changed, and its content must survive the call.
    manager.SetCSCategoryMap(L"key", manager.GetCSCategoryMaps().at(L"key"));
    EXPECT_THAT(manager.GetCSCategoryMaps(), ElementsAre(Pair(L"key", ElementsAre(Key(L"new")))));
}

}  // namespace
}  // namespace QARN::Test
