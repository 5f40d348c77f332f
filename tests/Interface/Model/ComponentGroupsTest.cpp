#include "Support/Host.h"

namespace QARN::Test {
namespace {

class ComponentGroups : public Host {
protected:
    IQARNCompGroupAndTemplateManager& manager = *project->GetCompGroupAndTemplateManager();
};

TEST_F(ComponentGroups, AGroupListsEachComponentOnce) {
    IQARNComponentGroup& group = *manager.OnCreateComponentGroup(L"");
    ExpectSeparateTexts(group, std::pair(&IQARNComponentGroup::SetGroupID, &IQARNComponentGroup::GetGroupID),
                        std::pair(&IQARNComponentGroup::SetGroupName, &IQARNComponentGroup::GetGroupName),
                        std::pair(&IQARNComponentGroup::SetText3, &IQARNComponentGroup::GetText3),
                        std::pair(&IQARNComponentGroup::SetTemplateID, &IQARNComponentGroup::GetTemplateID));
    EXPECT_TRUE(group.GetGroupFlag());
    EXPECT_TRUE(group.AddComponentID(L"b") && group.AddComponentID(L"a") && group.AddComponentID(L"b"));
    EXPECT_FALSE(group.AddComponentID(L""));
    EXPECT_THAT(group.GetComponentIDs(), ElementsAre(L"b", L"a"));
}

TEST_F(ComponentGroups, ATemplateListsElementsWithoutOwningThem) {
    IQARNComponentGroupTemplate* const stored = manager.OnCreateComponentGroupTemplate(L"id");
    EXPECT_EQ(manager.OnCreateComponentGroupTemplate(L"id"), stored);
    EXPECT_THAT(manager.GetComponentGroupTemplates(), SizeIs(1));
    EXPECT_THAT(*stored->GetTemplateInfo(), FieldsAre(L"", L"", L""));

    const auto first = NewComponent(L"same");
    const auto second = NewComponent(L"same");
    EXPECT_TRUE(stored->AddToElementList2(first.get()) && stored->AddToElementList2(second.get()) &&
                stored->AddToElementList1(second.get()));
    EXPECT_FALSE(stored->AddToElementList1(nullptr));
    EXPECT_THAT(stored->GetElementList1(), ElementsAre(second.get()));
    EXPECT_THAT(stored->GetElementList2(), ElementsAre(first.get()));
}

TEST_F(ComponentGroups, TheGroupsOfATemplateAccumulate) {
    IQARNComponentGroup* const unset = manager.OnCreateComponentGroup(L"same");
    IQARNComponentGroup* const member = manager.OnCreateComponentGroup(L"same");
    member->SetTemplateID(L"template");
    manager.GetGroupsOfTemplate(L"template");
    EXPECT_THAT(manager.GetGroupsOfTemplate(L""), ElementsAre(member, unset));
    manager.ClearGroupsOfTemplate();
    EXPECT_THAT(manager.GetGroupsOfTemplate(L"absent"), IsEmpty());
    EXPECT_THAT(manager.GetComponentGroups(), ElementsAre(unset, member));
}

}  // namespace
}  // namespace QARN::Test
