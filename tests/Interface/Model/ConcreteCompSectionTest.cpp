#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Big = EQARNBigComponentType;

class ComponentSection : public Host {
protected:
    CQARNComponentElement* Create(const std::wstring& id, Type type = Type::UndergroundWall) {
        return section.OnCreateComponent(id, Domain::Steel, type);
    }

    IQARNConcreteCompSection& section = *project->GetConcreteCompSection(true);
};

TEST_F(ComponentSection, CreatingReturnsWhatHoldsTheIdentifier) {
    CQARNComponentElement* const wall = Create(L"wall");
    CQARNComponentElement* const door = wall->OnCreateSubComponent(Type::Door, L"door");
    EXPECT_EQ(Create(L"wall", Type::Stair), wall);
    EXPECT_EQ(Create(L"door"), door);
    EXPECT_THAT(section.GetComponents(), ElementsAre(Pair(L"wall", wall)));
    EXPECT_TRUE(section.IsExistComponent(L"door") && section.IsExistSubComponent(L"door"));
    EXPECT_EQ(section.GetSubComponentByID(L"wall"), nullptr);
}

TEST_F(ComponentSection, AddingKeepsTheFirstOfAnIdentifier) {
    CQARNComponentElement* const first = NewComponent(L"id").release();
    const auto second = NewComponent(L"id");
    section.AddComponents({nullptr, first, second.get(), first});
    EXPECT_THAT(section.GetComponents(), ElementsAre(Pair(L"id", first)));
}

TEST_F(ComponentSection, GroupsByCategoryInOrderOfFirstAppearance) {
    Create(L"a");
    Create(L"b", Type::WaterSupplyPipe);
    Create(L"c", Type::FrameBeam);
    Create(L"d", Type::CurtainWall);
    std::vector<SQARNBigTypeComponents> groups(1);
    section.GetComponentsGroupedByBigType(groups);
    EXPECT_THAT(groups, ElementsAre(FieldsAre(Big::Walls, ElementsAre(Key(L"a"), Key(L"d"))),
                                    FieldsAre(Big::None, ElementsAre(Key(L"b"))),
                                    FieldsAre(Big::Beams, ElementsAre(Key(L"c")))));

    ComponentMap components{{L"stale", nullptr}};
    section.GetComponentsByBigType(Big::None, components);
    EXPECT_THAT(components, ElementsAre(Key(L"b")));
}

TEST_F(ComponentSection, RemovesStoredComponentsByTypeAndCategory) {
    EXPECT_FALSE(section.RemoveComponentByType(Type::Door));
    EXPECT_TRUE(section.RemoveComponentByBigType(Big::Walls));
    Create(L"a", Type::Door);
    Create(L"b", Type::Door);
    Create(L"c", Type::FrameBeam)->OnCreateSubComponent(Type::Door, L"nested");
    Create(L"d", Type::Door);
    Create(L"e");

    EXPECT_TRUE(section.RemoveComponentByType(Type::Stair));
    EXPECT_TRUE(section.RemoveComponentByType(Type::Door));
    EXPECT_THAT(section.GetComponents(), ElementsAre(Key(L"c"), Key(L"e")));
    EXPECT_TRUE(section.RemoveComponentByBigType(Big::Walls));
    EXPECT_THAT(section.GetComponents(), ElementsAre(Key(L"c")));
    EXPECT_TRUE(section.IsExistComponent(L"nested"));
}

TEST_F(ComponentSection, RemovesAComponentFromWhereItWasFound) {
    CQARNComponentElement* const parent = Create(L"parent");
    CQARNComponentElement* const child = parent->OnCreateSubComponent(Type::Door, L"child");
    parent->DetachAllSubComponents();
    section.AddComponent(child);
    EXPECT_TRUE(section.RemoveComponentByID(parent->GetElementID()));

    CQARNComponentElement* const nested = child->OnCreateSubComponent(Type::Door, L"nested");
    child->SetElementID(L"renamed");
    EXPECT_TRUE(section.RemoveComponentByID(nested->GetElementID()));
    EXPECT_FALSE(child->HasSubComponents());
    EXPECT_TRUE(section.RemoveComponentByID(section.GetComponents().begin()->first));
    EXPECT_THAT(section.GetComponents(), IsEmpty());
}

TEST_F(ComponentSection, DetachingTouchesNoComponent) {
    const auto kept = Own(Create(L"kept"));
    kept->OnCreateSubComponent(Type::Door, L"nested");
    Create(L"freed first")->FreeMyself();
    section.DetachComponents();
    Create(L"other");
    EXPECT_FALSE(section.IsExistComponent(L"nested"));
    section.ClearComponents();
    EXPECT_THAT(section.GetComponents(), IsEmpty());
}

TEST_F(ComponentSection, ADetachedComponentIsSearchedOnlyWhereItIsStoredNext) {
    CQARNComponentElement* const moved = Create(L"moved");
    CQARNComponentElement* const nested = moved->OnCreateSubComponent(Type::Door, L"nested");
    moved->SetElementID(L"renamed");
    section.DetachComponents();
    Create(L"stays");  // so that a search looks below the stored components
    EXPECT_EQ(section.GetComponentByID(L"nested"), nullptr);

    const Owned<IQARNProjectObject> other = NewProject();
    TakeLogLines();  // the heading that a new project writes
    IQARNConcreteCompSection& next = *other->GetConcreteCompSection(true);
    next.AddComponent(moved);
    EXPECT_EQ(next.GetSubComponentByID(L"nested"), nested);
    next.DetachComponents();
    section.AddComponent(moved);
    EXPECT_EQ(section.GetSubComponentByID(L"nested"), nested);
    EXPECT_THAT(section.GetComponents(), ElementsAre(Key(L"renamed"), Key(L"stays")));
}

TEST_F(ComponentSection, Refusals) {
    Create(L"stored", Type::WaterSupplyPipe);
    ExpectRefusals(
        "QARNConcreteCompSection",
        {
            {"OnCreateComponent", kEmptyID, [&] { return !Create(L"", Type::None); }},
            {"OnCreateComponent", kInvalidEnum, [&] { return !Create(L"stored", Type::None); }},
            {"OnCreateComponent", kSilent, [&] { return !section.OnCreateComponent(L"new", Domain{8}, Type::Door); }},
            {"GetComponentByID", kSilent, [&] { return !section.GetComponentByID(L""); }},
            {"IsExistComponent", kEmptyID, [&] { return !section.IsExistComponent(L""); }},
            {"GetSubComponentByID", kEmptyID, [&] { return !section.GetSubComponentByID(L""); }},
            {"IsExistSubComponent", kEmptyID, [&] { return !section.IsExistSubComponent(L""); }},
            {"RemoveComponentByID", kEmptyID, [&] { return !section.RemoveComponentByID(L""); }},
            {"RemoveComponentByID", kSilent, [&] { return !section.RemoveComponentByID(L"absent"); }},
            {"RemoveSubComponentByID", kEmptyID, [&] { return !section.RemoveSubComponentByID(L""); }},
            {"RemoveSubComponentByID", kSilent, [&] { return !section.RemoveSubComponentByID(L"stored"); }},
            {"RemoveComponentByType", kInvalidEnum, [&] { return !section.RemoveComponentByType(Type::None); }},
            {"RemoveComponentByBigType", kSilent, [&] { return !section.RemoveComponentByBigType(Big::None); }},
        });
    EXPECT_THAT(section.GetComponents(), ElementsAre(Key(L"stored")));
}

}  // namespace
}  // namespace QARN::Test
