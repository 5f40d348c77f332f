/*
 * Checks the routine profiles that a template component creates from its mode and shape type. Type
 * numbers 1 to 21 map to shapes, some covering a range of numbers, and each shape has a fixed set
 * of dimension keys except the last, which starts with none. The tests build profiles through one
 * helper and compare their keys, their equality, how new parameters are taken in and what a copy
 * transfers.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class RoutineProfile : public Host {
protected:
    CQARNProfile* Make(int type) {
        // The component owns the profile that is returned, so it is kept in owners until the test
        // ends. The vector stores pointers, so its growth does not move the components.
        auto& owner = *owners.emplace_back(new CQARNTemplateComponent(Type::FrameBeam, L"id", nullptr));
        // Mode and type have to be set before the profile is requested, since they select the
        // shape to create. A type outside 1 to 21 gives null.
        owner.SetProfileMode(EQARNProfileMode::Routine);
        owner.SetProfileType(EQARNProfileShapeType{type});
        return owner.GetRoutineProfile(true);
    }

    // Entries passed in out are there before the profile writes, which lets a test see whether
    // they are kept.
    static TextMap Dimensions(const CQARNProfile& profile, TextMap out = {}) {
        profile.GetProfileParameters(out);
        return out;
    }

    std::vector<Owned<CQARNTemplateComponent>> owners;
};

TEST_F(RoutineProfile, EachTypeHasItsKeysAndEqualsOnlyItsOwnShape) {
    // Each row has the first and last type of one shape and its keys in map order. Rows 4 and 5
    // have the same key, as do 6 and 7, yet they are different shapes.
    const std::tuple<int, int, const wchar_t*> shapes[] = {
        {1, 1, L"L W "},
        {2, 2, L"Dia "},
        {3, 3, L"IDia ODia "},
        {4, 4, L"Dis "},
        {5, 5, L"Dis "},
        {6, 6, L"B1 B2 B3 H1 H2 H3 "},
        {7, 7, L"B1 B2 B3 H1 H2 H3 "},
        {8, 11, L"B1 B2 B3 H1 H2 H3 "},
        {12, 15, L"B1 B2 B3 H1 H2 "},
        {16, 19, L"B1 B2 H1 H2 "},
        {20, 20, L"B B1 H "},
        {21, 21, L""},
    };
    for (const auto& [first, last, expected] : shapes) {
        const CQARNProfile& profile = *Make(first);
        std::wstring keys;
        for (const auto& [key, text] : Dimensions(profile)) {
            // A new profile has empty texts, so the result is just the keys, such as "L W " for
            // type 1. A preset value would show up and fail the comparison.
            keys += key + text + L' ';
        }
        EXPECT_EQ(keys, expected);
        for (int type = 1; type <= 21; ++type) {
            // For the row from 8 to 11, a profile of type 8 must equal those of types 8, 9, 10 and
            // 11 and no others.
            EXPECT_EQ(profile.IsEqual(Make(type)), first <= type && type <= last) << first << " and " << type;
        }
    }
    ExpectRefusals("QARNRoutineProfileFac", {
                                                {"OnCreateProfile", kInvalidEnum, [&] { return !Make(0); }},
                                                {"OnCreateProfile", kInvalidEnum, [&] { return !Make(22); }},
                                                {"OnCreateProfile", kInvalidEnum, [&] { return !Make(-1); }},
                                            });
}

TEST_F(RoutineProfile, AFixedShapeMergesAndAFreeOneReplaces) {
    CQARNProfile& rectangle = *Make(1);
    CQARNProfile& free = *Make(21);
    for (CQARNProfile* const profile : {&rectangle, &free}) {
        profile->SetProfileParameters({{L"L", L"1"}, {L"W", L"2"}});
        // The fixed shape updates L, keeps W and ignores the unknown X. The free one ends with
        // exactly this second map, so its W is gone.
        profile->SetProfileParameters({{L"L", L"3"}, {L"X", L"4"}});
    }
    EXPECT_EQ(Dimensions(rectangle), (TextMap{{L"L", L"3"}, {L"W", L"2"}}));
    // Reading follows the same split: the fixed shape fills in missing keys and keeps the caller's
    // L, while the free one replaces the caller's whole map.
    EXPECT_EQ(Dimensions(rectangle, {{L"L", L"mine"}}), (TextMap{{L"L", L"mine"}, {L"W", L"2"}}));
    EXPECT_EQ(Dimensions(free, {{L"W", L"mine"}}), (TextMap{{L"L", L"3"}, {L"X", L"4"}}));
}

TEST_F(RoutineProfile, CopiesOnlyIntoItsOwnShape) {
    CQARNProfile& hexagon = *Make(4);
    CQARNProfile& copy = *Make(4);
    CQARNProfile& octagon = *Make(5);
    hexagon.SetName(L"name");
    // The name alone makes two otherwise equal profiles differ.
    EXPECT_FALSE(hexagon.IsEqual(&copy) || hexagon.IsEqual(nullptr));
    hexagon.SetProfileParameters({{L"Dis", L"200"}});
    hexagon.SetAttr(9);
    // The octagon also has the key Dis, but its shape differs, so it must stay as new. Copying to
    // itself or to null must do no harm.
    for (CQARNProfile* const destination : std::vector<CQARNProfile*>{&copy, &octagon, &hexagon, nullptr}) {
        hexagon.CopyTo(destination);
    }
    EXPECT_TRUE(copy.IsEqual(&hexagon));
    // The 9 is not copied, and the equality above holds in spite of it, so this attribute takes no
    // part in the comparison.
    EXPECT_EQ(copy.GetAttr(), 3u);
    EXPECT_TRUE(octagon.IsEqual(Make(5)));
    // Dimensions are compared as text: "200" and "200.0" are not equal.
    copy.SetProfileParameters({{L"Dis", L"200.0"}});
    EXPECT_FALSE(copy.IsEqual(&hexagon));
}

}  // namespace
}  // namespace QARN::Test
