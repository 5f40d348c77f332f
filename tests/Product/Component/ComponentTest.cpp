/*
 * Checks how a component element owns, finds, copies and gives up what hangs on it, starting each
 * test from a fresh root. Getters with a flag create an attachment on true, where the class
 * supports it, and only look it up on false, so a check with false cannot make what it looks for.
 * Sub-components sit in a map under their parent, while lookup, creation and removal work on the
 * whole subtree. Tests that take pieces out of a tree hold them through Own and must detach them
 * before those owners go, or two owners would free one object.
 */
#include <regex>

#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Geometry = EQARNGeometryPropertyType;

class Component : public Host {
protected:
    // Creates a lintel below the parent, unless the parent's subtree already holds this identifier
    // at some depth; then the existing component comes back. The parent owns the result, so
    // callers may drop the pointer.
    static CQARNComponentElement* Child(CQARNComponentElement& parent, const std::wstring& id) {
        return parent.OnCreateSubComponent(Type::Lintel, id);
    }

    // A failed EXPECT lets the function go on, and ASSERT cannot be used where a value is
    // returned. The parent therefore needs a sub-component map with at least one entry, or the
    // dereference below has nothing to refer to.
    static CQARNComponentElement& OnlyChild(const CQARNComponentElement& parent) {
        EXPECT_THAT(*parent.GetSubComponents(), SizeIs(1));
        return *parent.GetSubComponents()->begin()->second;
    }

    Owned<CQARNComponentElement> root = NewComponent(L"root");
};

TEST_F(Component, StartsWithItsDefaultsAndNothingAttached) {
    // The integer attribute and the geometry kind both start at 2147483647, the largest 32-bit
    // signed value, not at zero.
    EXPECT_EQ(std::tuple(root->GetAttr(), root->GetAttr2(), root->GetIntAttr(), root->GetGeometryPropertyType()),
              std::tuple(3u, 4u, 2147483647, Geometry{2147483647}));
    // The getters return unrelated pointer types, so they are gathered as const void* to be
    // compared in one go. Passing false matters: with true, several of them would create the very
    // attachment that is expected to be absent.
    EXPECT_THAT((std::vector<const void*>{root->GetElements(), root->GetSubComponents(), root->GetRecordMap(),
                                          root->GetRecordList(0), root->GetTransforms(), root->GetParentComponent(),
                                          root->GetGeometryProperty(false), root->GetRelationOfCompSection(false),
                                          root->GetPropertyParmetersPtr(false), root->GetPrivatePropertyCenter(false),
                                          root->GetReinforcement(false), root->GetBillQuotaReference(false)}),
                testing::Each(nullptr));
}

// Seven facts are checked per domain, and the expected numbers stand in the same order as the
// entries that the lambda below returns. Adding a fact means extending both places and each row.
TEST_F(Component, EachDomainHasItsOwnAttachments) {
    // calculation setting, anchorage, other reinforcement, reinforcement, bill-quota reference, MEP flag, extra string
    const std::tuple<int, const std::type_info&, std::vector<int>> domains[] = {
        {0, typeid(CQARNArchitectureComponent), {1, 1, 1, 1, 1, 0, 1}},
        {1, typeid(CQARNMEPComponent), {0, 0, 0, 0, 0, 1, 0}},
        {5, typeid(CQARNMEPComponent), {0, 0, 0, 0, 0, 1, 0}},
        {6, typeid(CQARNDecorateComponent), {0, 0, 0, 0, 1, 0, 0}},
        {7, typeid(CQARNSteelComponent), {1, 1, 1, 0, 0, 0, 0}},
    };
    for (const auto& [domain, type, expected] : domains) {
        SCOPED_TRACE(domain);
        const auto owner = NewComponent(L"id", Domain{domain});
        CQARNComponentElement& c = *owner;
        // The double negation turns each pointer into 0 or 1, so that pointers, the flag and the
        // text comparison fit into one vector that can be compared with a table row.
        const auto has = [&](bool create) {
            return std::vector<int>{!!c.GetCalcuSettingOfComp(create),
                                    !!c.GetMaoGuDaJieShuXing(create),
                                    !!c.GetOtherReinforcementProperty(create),
                                    !!c.GetReinforcement(create),
                                    !!c.GetBillQuotaReference(create),
                                    c.GetMEPFlag(),
                                    c.GetExtraString() == L"extra"};
        };
        // Must run before anything is set or created. It also shows that asking with false creates
        // nothing, since the later call with true starts from the same empty component.
        EXPECT_THAT(has(false), testing::Each(0));
        // Both setters are called in every domain, even where nothing is kept. For domain 0 the
        // flag still reads false afterwards while the text stays; for domains 1 and 5 it is the
        // other way round.
        c.SetMEPFlag(true);
        c.SetExtraString(L"extra");
        EXPECT_EQ(has(true), expected);
        EXPECT_EQ(typeid(c), type);
        EXPECT_EQ(Child(c, L"child")->GetDomainType(), Domain{domain});
        EXPECT_EQ(c.GetBigComponentType(), domain == 0 ? EQARNBigComponentType::Beams : EQARNBigComponentType::None);
        c.ReleaseCalcuSettingOfComp();
        // Only domain 7 still has its calculation setting after the release. Domain 0 had one and
        // loses it, whereas domains 1, 5 and 6 never got one, as the zeros in the first column
        // show.
        EXPECT_EQ(c.GetCalcuSettingOfComp(false) != nullptr, domain == 7);

        // The values lie on and just beside the accepted ones. Domain 0 accepts 3200 and 3212 but
        // not their neighbours 3199 and 3213; domains 1 and 5 accept 3213 alone; domains 6 and 7
        // accept none of the four. The conditional applies to the whole comparison on either side
        // of the colon.
        for (const int value : {3199, 3200, 3212, 3213}) {
            c.SetElementType(Type{value});
            EXPECT_EQ(c.IsGeometryComponent(),
                      domain == 0 ? value == 3200 || value == 3212 : domain <= 5 && value == 3213);
        }
    }
}

// The watch counts the models still alive. Setting the same kind again, or None, keeps the
// existing geometry and its model; a change to another real kind frees them, and the next getter
// call with true builds infos that fit the new kind.
TEST_F(Component, AnotherGeometryKindFreesTheGeometry) {
    root->SetGeometryPropertyType(Geometry::Linear);
    root->GetGeometryProperty(true)->SetGeometryModel(watch.NewModel());
    root->SetGeometryPropertyType(Geometry::Linear);
    root->SetGeometryPropertyType(Geometry::None);
    EXPECT_EQ(watch.Alive(), 1);
    root->SetGeometryPropertyType(Geometry::Blocky);
    EXPECT_EQ(watch.Alive(), 0);
    EXPECT_TRUE(dynamic_cast<SQARNBlockyGeoInfo*>(root->GetGeometryProperty(true)->GetGeometryInfos(true)));
}

TEST_F(Component, ListSettersHandTheOldEntriesBack) {
    // The test keeps ownership of this element. If SetElements freed the entries it replaces, the
    // element would be freed a second time when this owner goes.
    const auto handedBack = Own(new CQARNTextElement(L"old"));
    auto* const first = new CQARNTextElement(L"same");
    auto* const second = new CQARNTextElement(L"same");
    root->AddElement(handedBack.get());
    root->SetElements({nullptr, first, second});
    // An empty list leaves the elements as they are, and adding null appends nothing, although a
    // null inside a non-empty list is kept. Hence the result is null and second: the list had
    // three entries and lost only one.
    root->SetElements({});
    root->AddElement(nullptr);
    // Both texts share one identifier, and only the first match is removed. The identifier is
    // asked of the very element that is taken out.
    root->RemoveElementByID(first->GetElementID());
    EXPECT_THAT(*root->GetElements(), ElementsAre(nullptr, second));

    // A stack object must not be deleted by the component, nor may the component still point to it
    // once the test ends. Unlike SetElements, SetTransforms with an empty list really clears, and
    // it leaves the old entry to the caller.
    CQARNTransf hostsOwn;
    root->SetTransforms({&hostsOwn});
    root->SetTransforms({});
    EXPECT_THAT(*root->GetTransforms(), IsEmpty());

    root->SetRecordList(1, {{L"old"}});
    // The second call replaces the rows stored under key 1 instead of appending to them, and the
    // returned reference is the stored list itself, not a copy.
    const RecordList& stored = root->SetRecordList(1, {{L"a", L"b", L"c"}});
    EXPECT_EQ(root->GetRecordList(1), &stored);
    EXPECT_EQ(stored, (RecordList{{L"a", L"b", L"c"}}));
}

TEST_F(Component, SubComponentsAreFoundAndRemovedAtAnyDepth) {
    CQARNComponentElement* const child = Child(*root, L"child");
    CQARNComponentElement* const grandchild = Child(*child, L"grandchild");
    EXPECT_EQ(grandchild->GetParentComponent(), child);
    // Asking the root for an identifier that exists two levels down returns that component and
    // adds nothing to the root's own map.
    EXPECT_EQ(Child(*root, L"grandchild"), grandchild);
    // Renaming changes the element but not the key under which its parent stores it, so the tree
    // does not know the new name and still finds the component by the old one.
    grandchild->SetElementID(L"renamed");
    EXPECT_FALSE(root->IsExistSubComponent(L"renamed"));
    // The argument is the key inside the map entry that is about to go. The root is asked, yet the
    // entry disappears from the child's map.
    EXPECT_TRUE(root->RemoveSubComponentByID(child->GetSubComponents()->begin()->first));
    EXPECT_FALSE(child->HasSubComponents());
    EXPECT_TRUE(root->RemoveSubComponentByID(child->GetElementID()));
    EXPECT_THAT(*root->GetSubComponents(), IsEmpty());
}

TEST_F(Component, Refusals) {
    CQARNComponentElement* const grandchild = Child(*Child(*root, L"child"), L"grandchild");
    // The factory refuses an empty identifier, so a nameless component has to be created with one
    // and emptied afterwards.
    const auto nameless = [] {
        auto component = NewComponent(L"id");
        component->SetElementID(L"");
        return component;
    };
    // The first nameless component is accepted and then belongs to the root. This sets up a row
    // below, where a second one is refused because the empty key is taken.
    ASSERT_TRUE(root->AddSubComponent(nameless().release()));
    // Each row gives the method named in the report, the kind of report and a call that yields
    // true when refused. IsExistSubComponent reports under GetSubComponentByID. Adding is refused
    // for null, for an identifier found anywhere in the tree, for the component itself and for an
    // ancestor. The refused components are passed with get(), so they stay with the caller.
    ExpectRefusals(
        "QARNComponentElement",
        {
            {"OnCreateSubComponent", kInvalid, [&] { return !root->OnCreateSubComponent(Type::None, L"id"); }},
            {"OnCreateSubComponent", kInvalid, [&] { return !root->OnCreateSubComponent(Type::Door, L""); }},
            {"GetSubComponentByID", kEmptyID, [&] { return !root->GetSubComponentByID(L""); }},
            {"GetSubComponentByID", kEmptyID, [&] { return !root->IsExistSubComponent(L""); }},
            {"RemoveSubComponentByID", kEmptyID, [&] { return !root->RemoveSubComponentByID(L""); }},
            {"RemoveSubComponentByID", kSilent, [&] { return !root->RemoveSubComponentByID(L"root"); }},
            {"AddSubComponent", kSilent, [&] { return !root->AddSubComponent(nullptr); }},
            {"AddSubComponent", kSilent, [&] { return !root->AddSubComponent(NewComponent(L"grandchild").get()); }},
            {"AddSubComponent", kSilent, [&] { return !root->AddSubComponent(nameless().get()); }},
            {"AddSubComponent", kSilent, [&] { return !grandchild->AddSubComponent(grandchild); }},
            {"AddSubComponent", kSilent, [&] { return !grandchild->AddSubComponent(root.get()); }},
            {"OnCreateComponent", kSilent, [&] { return !NewComponent(L""); }},
            {"OnCreateComponent", kSilent,
             [&] { return !NewComponent(L"id", Domain{8}) && !NewComponent(L"id", Domain{-1}); }},
            {"OnCreateComponent", kSilent,
             [&] { return !CQARNElementFactory::OnCreateComponent(L"id", Domain::Steel, Type::None); }},
        });
}

TEST_F(Component, DetachingHandsBackEveryComponentAndDrawing) {
    // These owners are taken while the tree still owns the same objects. That holds only because
    // the detach below makes the tree let go at every level, drawings included.
    const auto child = Own(Child(*root, L"child"));
    const auto grandchild = Own(Child(*child, L"grandchild"));
    const Owned<CQARNElement> drawings[] = {Own(new CQARNTextElement), Own(new CQARNTextElement)};
    root->AddElement(drawings[0].get());
    grandchild->AddElement(drawings[1].get());
    root->DetachAllSubComponents();

    EXPECT_FALSE(root->HasSubComponents() || child->HasSubComponents());
    EXPECT_THAT(*root->GetElements(), IsEmpty());
    EXPECT_THAT(*grandchild->GetElements(), IsEmpty());
    // The parent pointer survives detaching, so a non-null parent does not prove that the parent
    // still holds the component.
    EXPECT_EQ(grandchild->GetParentComponent(), child.get());
    EXPECT_TRUE(grandchild->AddSubComponent(root.release())) << "a former ancestor closes no cycle";
}

TEST_F(Component, ASubComponentMayBeAddedElsewhereBeforeItIsDetached) {
    const auto former = NewComponent(L"former");
    auto* const moved = Child(*former, L"moved");
    auto* const next = Child(*root, L"next");
    // For a moment two trees hold the same component, since adding does not take it out of the
    // former one. The detach on the next line has to come before former is destroyed, or the
    // component would be freed twice.
    EXPECT_TRUE(next->AddSubComponent(moved));
    former->DetachAllSubComponents();

    EXPECT_EQ(former->GetSubComponentByID(L"moved"), nullptr);
    EXPECT_EQ(root->GetSubComponentByID(L"moved"), moved);
    EXPECT_TRUE(root->RemoveSubComponentByID(L"moved"));
    EXPECT_FALSE(next->HasSubComponents());
}

TEST_F(Component, ACloneOfEveryDomainCarriesTheSharedPart) {
    for (const Domain domain : {Domain::Architecture, Domain::MEP3, Domain::Decoration, Domain::Steel}) {
        auto c = NewComponent(L"id", domain);
        c->SetFloorID(L"floor");
        c->SetSecondString(L"2");
        c->SetThirdString(L"3");
        c->SetFourthString(L"4");
        c->SetFifthString(L"5");
        c->SetAttr(10);
        c->SetAttr2(20);
        c->SetIntAttr(30);
        c->SetMEPFlag(true);
        c->SetExtraString(L"extra");
        c->GetBillQuotaReference(true);
        c->GetMaoGuDaJieShuXing(true);
        c->SetGeometryPropertyType(Geometry::Facet);
        c->GetGeometryProperty(true)->SetGeometryModel(watch.NewModel());
        c->GetPropertyParmetersPtr(true)->SetParameter(Parameter::Height, {L"3"});
        c->SetTransforms({nullptr, new CQARNTransf(CQARNTransf::Translation({1, 0, 0}))});
        c->SetRecordList(1, {});
        c->AddElement(new CQARNTextElement);
        Child(*c, L"child")->GetCalcuSettingOfComp(true);
        // Clone runs first and reset then frees the original, so each check below sees a copy that
        // has to stand without its source.
        c.reset(c->Clone());

        const bool calculates = domain == Domain::Architecture || domain == Domain::Steel;
        // The copy gets a new identifier of 36 characters: eight hexadecimal digits, three groups
        // of a hyphen and four, then a hyphen and twelve, or 8 + 15 + 13.
        EXPECT_TRUE(std::regex_match(c->GetElementID(), std::wregex(L"[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}")));
        EXPECT_EQ(std::tuple(c->GetDomainType(), c->GetElementType(), c->GetGeometryPropertyType()),
                  std::tuple(domain, Type::FrameBeam, Geometry::Facet));
        EXPECT_EQ((Texts{c->GetFloorID(), c->GetSecondString(), c->GetThirdString(), c->GetFourthString(),
                         c->GetFifthString(), c->GetExtraString()}),
                  (Texts{L"floor", L"2", L"3", L"4", L"5", L""}));
        // The first attribute falls back to its default of 3 instead of carrying the 10 set above,
        // while the other two are copied.
        EXPECT_EQ(std::tuple(c->GetAttr(), c->GetAttr2(), c->GetIntAttr()), std::tuple(3u, 20u, 30));
        EXPECT_EQ(c->GetMEPFlag(), domain == Domain::MEP3);
        EXPECT_EQ(c->GetMaoGuDaJieShuXing(false) != nullptr, calculates);
        EXPECT_FALSE(c->GetBillQuotaReference(false) || c->GetRecordMap() || c->GetElements());
        // One model was alive before cloning and two after it; freeing the original leaves one. A
        // shared or uncopied model would leave none.
        EXPECT_EQ(watch.Alive(), 1);
        EXPECT_THAT(c->GetPropertyParmetersPtr(false)->GetParameters(), SizeIs(1));
        EXPECT_THAT(*c->GetTransforms(), ElementsAre(nullptr, Pointee(CQARNTransf::Translation({1, 0, 0}))));

        CQARNComponentElement& child = OnlyChild(*c);
        EXPECT_EQ(std::tuple(child.GetElementType(), child.GetParentComponent()), std::tuple(Type::Lintel, c.get()));
        EXPECT_THAT(child.GetElementID(), SizeIs(36));
        EXPECT_EQ(child.GetCalcuSettingOfComp(false) != nullptr, calculates);
    }
    // Without an element type there is nothing to clone into, and the result is null. The factory
    // refuses Type::None as well.
    root->SetElementType(Type::None);
    EXPECT_EQ(root->Clone(), nullptr);
}

TEST_F(Component, CopyingEmptiesSomeThingsAndKeepsOthers) {
    root->GetRelationOfCompSection(true);
    root->GetPropertyParmetersPtr(true);
    root->GetGeometryProperty(true);
    root->GetPrivatePropertyCenter(true)->AddProperty({}, new CQARNPropertyListValue(L"name"));
    root->GetCalcuSettingOfComp(true)->SetCalcuSetting(L"kept", L"");
    root->SetTransforms({new CQARNTransf});
    Child(*root, L"child");

    // Null, the object itself and a component of another class must all leave the target
    // untouched. The surviving child proves it, because a copy that went through would have
    // dropped it.
    root->CopyFrom(nullptr);
    root->CopyFrom(root.get());
    root->CopyFrom(NewComponent(L"of another class", Domain::Steel).get());
    ASSERT_TRUE(root->IsExistSubComponent(L"child"));

    const auto source = NewComponent(L"source");
    source->GetReinforcement(true)->SetName(L"copied");
    source->SetTransforms({});
    root->CopyFrom(source.get());
    // What the source lacks is treated in three ways: relations, parameters, geometry and
    // sub-components go, the property center stays but is emptied, and calculation settings and
    // transforms keep their old content.
    EXPECT_FALSE(root->GetRelationOfCompSection(false) || root->GetPropertyParmetersPtr(false) ||
                 root->GetGeometryProperty(false) || root->HasSubComponents());
    EXPECT_THAT(root->GetPrivatePropertyCenter(false)->GetPropertySets(), IsEmpty());
    EXPECT_THAT(root->GetCalcuSettingOfComp(false)->GetCalcuSettings(), SizeIs(1));
    EXPECT_THAT(*root->GetTransforms(), SizeIs(1));
    EXPECT_EQ(root->GetReinforcement(false)->GetName(), L"copied");
    EXPECT_EQ(root->GetElementID(), L"root");
}

TEST_F(Component, CopyingWithinOneTreeTakesTheSourceAsItWas) {
    CQARNComponentElement* const child = Child(*root, L"child");
    root->SetIntAttr(1);
    child->SetIntAttr(2);
    child->GetReinforcement(true)->SetName(L"of the child");
    Child(*child, L"grandchild")->SetIntAttr(3);
    const auto chain = [&] {
        std::vector<int> attrs{root->GetIntAttr()};
        for (const CQARNComponentElement* c = root.get(); c->HasSubComponents(); c = &OnlyChild(*c)) {
            attrs.push_back(OnlyChild(*c).GetIntAttr());
        }
        return attrs;
    };

    // The child becomes a copy of the root as it was, with the old child and grandchild beneath
    // it: 1 at the top, then 1, 2, 3. A copy that read the tree while changing it would meet its
    // own result.
    child->CopyFrom(root.get());
    EXPECT_THAT(chain(), ElementsAre(1, 1, 2, 3));
    // Here the source lies inside the subtree that the copy replaces, so its values 2 and 3 and
    // its reinforcement must be taken over before that subtree is freed. The child pointer is no
    // longer usable after this line.
    root->CopyFrom(&OnlyChild(*child));
    EXPECT_THAT(chain(), ElementsAre(2, 3));
    EXPECT_EQ(root->GetReinforcement(false)->GetName(), L"of the child");
}

// A component from another domain may be added under the root, but cloning recreates it in the
// domain of its new parent. The shared text and the nested valve come along.
TEST_F(Component, TheCopyOfAForeignSubComponentTakesTheParentsDomain) {
    auto pipe = NewComponent(L"pipe", Domain::MEP1);
    pipe->SetSecondString(L"shared");
    Child(*pipe, L"valve");
    root->AddSubComponent(pipe.release());
    root.reset(root->Clone());
    EXPECT_EQ(OnlyChild(*root).GetDomainType(), Domain::Architecture);
    EXPECT_EQ(OnlyChild(*root).GetSecondString(), L"shared");
    EXPECT_TRUE(OnlyChild(*root).HasSubComponents());
}

// Search, cloning and destruction each have to cope with kDeep levels, where one nested call per
// level could exhaust the stack. The clone is freed at the end of its statement and the root with
// the fixture.
TEST_F(Component, ADeepChainIsSearchedClonedAndFreed) {
    CQARNComponentElement* last = root.get();
    for (int depth = 1; depth <= kDeep; ++depth) {
        last = Child(*last, std::to_wstring(depth));
    }
    EXPECT_EQ(root->GetSubComponentByID(std::to_wstring(kDeep)), last);
    EXPECT_TRUE(Own(root->Clone())->HasSubComponents());
}

}  // namespace
}  // namespace QARN::Test
