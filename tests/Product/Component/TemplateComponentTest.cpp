/*
 * Exercises template components, whose profile mode and shape decide which profile and
 * reinforcement objects can exist, and the project section that owns the top-level ones. Two
 * templates of the same type, a and b, are created in the section for each test and serve as
 * source and target for comparing and copying. Creation in the section looks only at the top
 * level, while lookup by identifier also reaches nested templates. Objects removed from the
 * section are gone, so references to them must not be used afterwards.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Mode = EQARNProfileMode;
using Shape = EQARNProfileShapeType;

class TemplateComponent : public Host {
protected:
    // The order counts: the mode has to allow a routine profile before one can be created, and a
    // change of shape may free an existing profile, so the dimensions come last.
    static void GiveShape(CQARNTemplateComponent& target, Shape shape, const TextMap& dimensions) {
        target.SetProfileMode(Mode::Routine);
        target.SetProfileType(shape);
        target.GetRoutineProfile(true)->SetProfileParameters(dimensions);
    }

    IQARNTemplateCompSection& section = *project->GetTemplateCompSection(true);
    CQARNTemplateComponent& a = *section.CreateTemplateComponent(Type::FrameBeam, L"a");
    CQARNTemplateComponent& b = *section.CreateTemplateComponent(Type::FrameBeam, L"b");
};

TEST_F(TemplateComponent, StartsWithItsDefaults) {
    a.SetSecondType(Type::None);
    EXPECT_EQ(std::tuple(a.GetProfileMode(), a.GetProfileType(), a.GetInfoInt(), a.GetAttr(), a.GetAttr2(),
                         a.GetSecondType()),
              std::tuple(Mode{3}, Shape{0}, -1, 3u, 4u, Type::None));
    EXPECT_TRUE(a.GetInfoFlag() && a.GetAttrFlag());
    // Even with true no geometry is created here, since no geometry kind has been set yet.
    EXPECT_FALSE(a.GetGeometryProperty(true) || a.GetNamedTables());
    using T = CQARNTemplateComponent;
    ExpectSeparateTexts(a, std::pair(&T::SetInfoString2, &T::GetInfoString2),
                        std::pair(&T::SetInfoString3, &T::GetInfoString3),
                        std::pair(&T::SetInfoString4, &T::GetInfoString4), std::pair(&T::SetAttrText, &T::GetAttrText));

    std::wstring name;
    a.SetElementType(Type::Door);
    EXPECT_TRUE(a.GetCompAssociatedName(name));
    EXPECT_EQ(name, L"门");
}

TEST_F(TemplateComponent, TheModeDecidesWhichProfileExists) {
    // Braces evaluate their entries from left to right, so with true the routine profile is
    // requested before the reinforcement, then the two custom objects.
    const auto has = [&](bool create) {
        return std::vector<int>{!!a.GetRoutineProfile(create), !!a.GetReinforcement(create),
                                !!a.GetCustomProfile(create), !!a.GetCustomReinforcement(create)};
    };
    a.SetElementID(L"renamed");
    a.SetProfileType(Shape::Circle);
    // In the initial mode only the reinforcement can be created; the profile getters return null
    // despite the true.
    EXPECT_THAT(has(true), ElementsAre(0, 1, 0, 0));
    a.SetProfileMode(Mode::Routine);
    a.SetProfileMode(Mode::Custom);
    EXPECT_THAT(has(true), ElementsAre(0, 1, 1, 1)) << "without a profile the reinforcement stays";
    // The custom profile was first created after the renaming, yet it carries the identifier with
    // which the template was created.
    EXPECT_EQ(a.GetCustomProfile(false)->GetID(), L"a");
    a.SetProfileMode(Mode::Routine);
    EXPECT_THAT(has(true), ElementsAre(1, 1, 0, 0));
    a.SetProfileType(Shape::Circle);
    // Neither the same shape again nor None touches the existing objects. Only the next change, to
    // another real shape, drops the routine profile together with its reinforcement.
    a.SetProfileType(Shape::None);
    EXPECT_THAT(has(false), ElementsAre(1, 1, 0, 0));
    a.SetProfileType(Shape::Cirque);
    EXPECT_THAT(has(false), ElementsAre(0, 0, 0, 0));
    has(true);
    // Now a routine profile exists, so leaving the mode drops the reinforcement too, and the
    // custom mode does not create a new one on request. The 1 seen earlier in this mode was the
    // old reinforcement, left in place because there was no profile.
    a.SetProfileMode(Mode::Custom);
    EXPECT_THAT(has(true), ElementsAre(0, 0, 1, 1));
}

TEST_F(TemplateComponent, WhatIsComparedIsCopied) {
    // The changes build on one another and run in this order. Creating an empty profile or an
    // empty parameter set already counts as a difference, and each step must differ from the state
    // that the previous copy gave to b.
    const std::function<void()> changes[] = {
        [&] { a.SetElementType(Type::Door); },
        [&] { a.SetFloorID(L"floor"); },
        [&] { a.SetInfoInt(1); },
        [&] { a.SetInfoString2(L"2"); },
        [&] { a.SetInfoString3(L"3"); },
        [&] { a.SetInfoString4(L"4"); },
        [&] { a.SetSecondType(Type::Window); },
        [&] { a.SetAttr2(9); },
        [&] { a.SetProfileMode(Mode::Routine); },
        [&] { a.SetProfileType(Shape::Rectangle); },
        [&] { a.GetRoutineProfile(true); },
        [&] {
            GiveShape(a, Shape::Rectangle, {{L"L", L"300"}});
        },
        [&] {
            GiveShape(a, Shape::Circle, {{L"Dia", L"400"}});
        },
        [&] { a.SetProfileType(Shape::Cirque); },
        [&] { a.GetPropertyParmetersPtr(true); },
        [&] { a.GetPropertyParmetersPtr(true)->SetParameter(Parameter::Width, {L"1"}); },
    };
    a.SetAttrText(L"is not compared");
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        // Both directions are asked, so a comparison that only looks at what its own side has
        // would be noticed.
        EXPECT_FALSE(a.IsEqual(&b) || b.IsEqual(&a));
        b.CopyFrom(&a);
        EXPECT_TRUE(a.IsEqual(&b) && b.IsEqual(&a));
    }
    EXPECT_FALSE(a.IsEqual(nullptr));
}

TEST_F(TemplateComponent, CopyingReplacesTheOutlineAndMergesTheRest) {
    a.SetProfileMode(Mode::Custom);
    a.GetCustomProfile(true)->AddActualPoint(new CQARNPosition);
    a.GetPropertyParmetersPtr(true)->SetParameter(Parameter::Width, {});
    a.GetBillQuotaReference(true)->SetReference(0, L"key", {L"bill"});
    a.SetGeometryPropertyType(EQARNGeometryPropertyType::Linear);
    a.GetGeometryProperty(true)->SetGeometryModel(watch.NewModel());
    a.GetGuJinShuXing(true)->SetGuJinValue(L"not copied");
    a.AddNamedTable({L"not copied"});
    a.OnCreateSubComponent(Type::Door, L"not copied");
    b.GetPropertyParmetersPtr(true)->SetParameter(Parameter::Height, {});

    // Copying a twice must not double anything, and copying b onto itself or from null must change
    // nothing. One outline point and one reference therefore remain, while the Width from a joins
    // the Height that b already had, which makes two parameters.
    for (const CQARNTemplateComponent* source : std::vector<CQARNTemplateComponent*>{&a, &a, &b, nullptr}) {
        b.CopyFrom(source);
    }
    EXPECT_THAT(b.GetCustomProfile(false)->GetActualPoints(), SizeIs(1));
    EXPECT_THAT(b.GetPropertyParmetersPtr(false)->GetParameters(), SizeIs(2));
    EXPECT_THAT(b.GetBillQuotaReference(false)->GetReference(0, L"key"), SizeIs(1));
    EXPECT_FALSE(b.GetGuJinShuXing(false) || b.GetNamedTables() || b.HasSubComponents());
    // One model belongs to a and one to its copy in b. The second copy has to free the model made
    // by the first, or three would be alive.
    EXPECT_EQ(watch.Alive(), 2);

    a.ReleaseAllAttachments();
    EXPECT_FALSE(a.GetCustomProfile(false) || a.GetGuJinShuXing(false) || a.GetNamedTables());
    // The release covers attachments only; nested templates stay.
    EXPECT_TRUE(a.HasSubComponents());
    EXPECT_EQ(watch.Alive(), 1);
}

TEST_F(TemplateComponent, ChildrenAreSearchedDepthFirst) {
    CQARNTemplateComponent* const child = a.OnCreateSubComponent(Type::None, L"child");
    CQARNTemplateComponent* const grandchild = child->OnCreateSubComponent(Type::Door, L"same");
    CQARNTemplateComponent* const sibling = grandchild->Clone();
    // A clone takes over the parent pointer although that parent does not hold it. Adding it to a
    // corrects the pointer.
    EXPECT_EQ(sibling->GetParentComponent(), child);
    sibling->SetElementID(L"same");
    ASSERT_TRUE(a.AddSubComponent(sibling));
    EXPECT_EQ(sibling->GetParentComponent(), &a);
    // Two templates named "same" now exist, one below child and one directly below a. The search
    // goes through child's subtree before it reaches the sibling, so the deeper one wins.
    EXPECT_EQ(a.OnCreateSubComponent(Type::Door, L"same"), grandchild);
    ExpectRefusals(
        "QARNTemplateComponent",
        {
            {"OnCreateSubComponent", kEmptyID, [&] { return !a.OnCreateSubComponent(Type::Door, L""); }},
            {"AddSubComponent", kSilent, [&] { return !a.AddSubComponent(nullptr) && !a.AddSubComponent(sibling); }},
            {"AddSubComponent", kSilent, [&] { return !a.AddSubComponent(&a) && !grandchild->AddSubComponent(&a); }},
            {"RemoveSubComponentByID", kSilent, [&] { return !a.RemoveSubComponentByID(L""); }},
        });

    // The parent pointer is bent to b on purpose. Removal must still take the template out of
    // child, which really holds it, rather than rely on that pointer.
    grandchild->SetParentComponent(&b);
    EXPECT_TRUE(a.RemoveSubComponentByID(grandchild->GetElementID()));
    EXPECT_FALSE(child->HasSubComponents());
    EXPECT_EQ(section.GetTemplateComponentByID(L"same"), sibling);

    // The owners take the three templates while the tree still holds them; the detach that follows
    // must reach below child as well, where the third one was just created.
    const Owned<CQARNTemplateComponent> detached[] = {Own(child), Own(sibling),
                                                      Own(child->OnCreateSubComponent(Type::Door, L"id"))};
    a.DetachAllSubComponents();
    EXPECT_FALSE(a.HasSubComponents() || child->HasSubComponents());
}

TEST_F(TemplateComponent, ADeepChainIsSearchedAndFreed) {
    CQARNTemplateComponent* last = &a;
    for (int depth = 0; depth < kDeep; ++depth) {
        // Each template is created below one that has no children, so the repeated identifier "t"
        // finds no earlier match and a new level arises each time.
        last = last->OnCreateSubComponent(Type::Door, L"t");
    }
    // Nested templates are found by their current identifier, so the renamed one at the bottom can
    // be removed by its new name.
    last->SetElementID(L"last");
    EXPECT_TRUE(a.RemoveSubComponentByID(L"last"));
}

TEST_F(TemplateComponent, TheSectionCreatesAndRemovesOnlyAtTheTop) {
    const CQARNTemplateComponent* const child = a.OnCreateSubComponent(Type::Door, L"child");
    // An existing identifier wins over the requested type: the frame beam a comes back, not a new
    // door.
    EXPECT_EQ(section.CreateTemplateComponent(Type::Door, L"a"), &a);
    ExpectRefusals(
        "QARNTemplateCompSection",
        {
            {"CreateTemplateComponent", kEmptyID, [&] { return !section.CreateTemplateComponent(Type::Door, L""); }},
            {"AddTemplateComponent", kSilent,
             [&] { return !section.AddTemplateComponent(nullptr) && !section.AddTemplateComponent(&a); }},
            {"GetTemplateComponentByID", kEmptyID, [&] { return !section.GetTemplateComponentByID(L""); }},
            {"RemoveTemplateComponentByID", kEmptyID, [&] { return !section.RemoveTemplateComponentByID(L""); }},
            {"RemoveTemplateComponentByID", kSilent, [&] { return !section.RemoveTemplateComponentByID(L"child"); }},
            {"RemoveTemplateComponentByType", kInvalidEnum,
             [&] { return !section.RemoveTemplateComponentByType(Type::None); }},
        });
    // A nested template of the same name does not count at the top level, so a second one is
    // created, even with Type::None.
    CQARNTemplateComponent* const top = section.CreateTemplateComponent(Type::None, L"child");
    EXPECT_NE(top, child);
    // Removes a and b together, as both are frame beams. The references a and b and the pointer
    // child are not to be used from here on.
    EXPECT_TRUE(section.RemoveTemplateComponentByType(Type::FrameBeam));
    EXPECT_THAT(section.GetTemplateComponents(), ElementsAre(Pair(L"child", top)));

    section.DetachTemplateComponents();
    // The section is empty after the detach, yet removing by a valid type still reports success.
    EXPECT_TRUE(section.RemoveTemplateComponentByType(Type::Door));
    // Null is skipped, and top, which the section had let go, belongs to it again until the next
    // line removes it.
    section.AddTemplateComponents({nullptr, top});
    EXPECT_TRUE(section.RemoveTemplateComponentByID(top->GetElementID()));
}

}  // namespace
}  // namespace QARN::Test
