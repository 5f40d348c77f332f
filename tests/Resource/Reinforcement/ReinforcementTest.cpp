/*
 * Tests how reinforcements copy their name and parameters, and how a component's list of
 * user-defined properties keeps its indexes unique. In both classes CopyFrom replaces the earlier
 * content, changes nothing when given the object itself and empties it when given null. The list
 * test also goes through the component's Clone to show that the list is copied along with its
 * owner.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Reinforcement = Host;

TEST_F(Reinforcement, CopiesNameAndParameters) {
    CQARNReinforcement original;
    original.SetName(L"name");
    original.SetParameter(L"", L"old");
    // An empty name is a valid parameter key, and setting it again overwrites "old".
    original.SetParameter(L"", L"new");
    original.SetAttr(9);
    original.CopyFrom(&original);

    CQARNReinforcement copy;
    // Must be gone after the copy, which replaces the parameters instead of merging them.
    copy.SetParameter(L"gone", L"");
    copy.CopyFrom(&original);
    EXPECT_EQ(std::tuple(copy.GetName(), copy.GetParameters(), copy.GetAttr()),
              std::tuple(L"name", TextMap{{L"", L"new"}}, 3u));
    // Returns the number of entries removed, so the second call gives 0.
    EXPECT_EQ(copy.RemoveParameter(L""), 1u);
    EXPECT_EQ(copy.RemoveParameter(L""), 0u);

    original.CopyFrom(nullptr);
    EXPECT_EQ(std::tuple(original.GetName(), original.GetParameters()), std::tuple(L"", TextMap{}));
}

TEST_F(Reinforcement, UserDefinedPropertiesAreUniqueByIndex) {
    const auto owner = NewComponent(L"owner");
    IQARNOtherReinforcementProperty& list = *owner->GetOtherReinforcementProperty(true);
    // Unsorted on purpose of the order check below: with 0 removed, the list must read 5, 2. Index
    // 0 is valid and -1 is not.
    for (const int index : {5, 0, 2}) {
        EXPECT_TRUE(list.AddUserDefinedProperty(index, L"a", L"b", L"c"));
    }
    EXPECT_TRUE(list.RemoveUserDefinedPropertyByIndex(0));
    ExpectRefusals(
        "QARNOtherReinforcementProperty",
        {
            {"AddUserDefinedProperty", kInvalidIndex, [&] { return !list.AddUserDefinedProperty(-1, L"", L"", L""); }},
            {"AddUserDefinedProperty", kSilent, [&] { return !list.AddUserDefinedProperty(5, L"", L"", L""); }},
            {"GetUserDefinedPropertyByIndex", kInvalidIndex, [&] { return !list.GetUserDefinedPropertyByIndex(-1); }},
            {"GetUserDefinedPropertyByIndex", kSilent, [&] { return !list.GetUserDefinedPropertyByIndex(0); }},
            {"RemoveUserDefinedPropertyByIndex", kInvalidIndex,
             [&] { return !list.RemoveUserDefinedPropertyByIndex(-1); }},
            {"RemoveUserDefinedPropertyByIndex", kSilent, [&] { return !list.RemoveUserDefinedPropertyByIndex(0); }},
        });

    // Unlike a custom profile's clone, the copied list keeps a null entry in its place.
    list.GetUserDefinedProperties().push_back(nullptr);
    list.CopyFrom(&list);
    const auto clone = Own(owner->Clone());
    // Empties the original after the clone was made, so the clone's entries must be its own.
    list.CopyFrom(nullptr);
    EXPECT_THAT(list.GetUserDefinedProperties(), IsEmpty());
    EXPECT_THAT(clone->GetOtherReinforcementProperty(false)->GetUserDefinedProperties(),
                ElementsAre(Pointee(FieldsAre(5, L"a", L"b", L"c")), Pointee(FieldsAre(2, L"a", L"b", L"c")), nullptr));
}

}  // namespace
}  // namespace QARN::Test
