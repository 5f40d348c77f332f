/*
 * Covers the relation records that a component's section keeps by type. Records are added first,
 * then looked up, collected or removed through their second identifier; the first one is only
 * stored. Removing records leaves the type's entry in the map until the type itself is removed.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Relations : public Host {
protected:
    static constexpr EQARNRelationType kKind{0};
    static constexpr EQARNRelationType kUnused{1};

    // Must be declared before the section, which is only a reference into this component.
    Owned<CQARNComponentElement> owner = NewComponent(L"owner");
    IQARNRelationOfCompSection& section = *owner->GetRelationOfCompSection(true);
};

TEST_F(Relations, AreFoundAndRemovedByTheirSecondIdentifier) {
    // Long enough to live on the heap, so that reading it from a freed record would show.
    const std::wstring related(40, L'r');
    EXPECT_TRUE(section.AddRelationOfComponent(kKind, L"first", related, 7));
    // An identical record is stored again rather than refused, so two are collected below.
    EXPECT_TRUE(section.AddRelationOfComponent(kKind, L"first", related, 7));
    EXPECT_TRUE(section.AddRelationOfComponent(EQARNRelationType{-9}, L"", related, 0));
    EXPECT_TRUE(section.IsExistRelation(kKind, related));
    EXPECT_FALSE(section.IsExistRelation(kKind, L"first"));
    // Succeeds without removing anything, because the type exists; for an unused type the same
    // call fails.
    EXPECT_TRUE(section.RemoveRelComponent(kKind, L"no match"));

    RelationSet relations;
    section.GetRelationsOfType(kKind, relations);
    // A type without records leaves the set as it is.
    section.GetRelationsOfType(kUnused, relations);
    ASSERT_THAT(relations, SizeIs(2));
    EXPECT_THAT(**relations.begin(), FieldsAre(L"first", 7, related));

    // The identifier is read from a record that this call frees, and both equal records go at
    // once.
    EXPECT_TRUE(section.RemoveRelComponent(kKind, (*relations.begin())->SecondID));
    EXPECT_THAT(section.GetRelationMap().at(kKind), IsEmpty());
    EXPECT_TRUE(section.RemoveRelationsOfType(kKind));
    section.RemoveAllRelations();
    EXPECT_THAT(section.GetRelationMap(), IsEmpty());
}

TEST_F(Relations, Refusals) {
    ExpectRefusals(
        "QARNRelationOfCompSetion",
        {
            {"AddRelationOfComponent", kInvalid,
             [&] { return !section.AddRelationOfComponent(EQARNRelationType{3}, L"a", L"b", 0); }},
            {"AddRelationOfComponent", kInvalid, [&] { return !section.AddRelationOfComponent(kKind, L"a", L"", 0); }},
            {"IsExistRelation", kEmptyID, [&] { return !section.IsExistRelation(kKind, L""); }},
            {"IsExistRelation", kSilent, [&] { return !section.IsExistRelation(kUnused, L"b"); }},
            {"RemoveRelComponent", kEmptyID, [&] { return !section.RemoveRelComponent(kKind, L""); }},
            {"RemoveRelComponent", kSilent, [&] { return !section.RemoveRelComponent(kUnused, L"b"); }},
            {"RemoveRelationsOfType", kSilent, [&] { return !section.RemoveRelationsOfType(kUnused); }},
        });
}

}  // namespace
}  // namespace QARN::Test
