/*
 * Builds one custom profile holding two corner points, a screen point, an actual point, a double,
 * a string and an item, then checks how it shares that content with others. The fixture gets the
 * profile from the project's template manager and fills it before each test body runs. The tests
 * then show that a point cannot be added twice, that Clone and CopyTo carry different parts, and
 * that the two clearing calls stop at different places.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class CustomProfile : public Host {
protected:
    CustomProfile() {
        const double xyz[] = {4, 5, 6};
        profile->SetPoint1(1, 2, 3);
        profile->SetPoint2(xyz);
        // The profile takes over these heap points, which is why the tests never delete them.
        profile->AddScreenPoint(new CQARNPosition(7, 0, 0));
        profile->AddActualPoint(new CQARNPosition(8, 0, 0));
        profile->AddDoubleValue(9);
        profile->AddStringValue(L"string");
        profile->AddNewProfileItem()->Texts = {L"item"};
    }

    // Initialised before the constructor body runs, so the body can fill it at once.
    Owned<IQARNCustomProfile> profile{
        project->GetCustomProfileTemplateMgr(true)->OnCreateCustomProfile(L"id", L"name")};
};

TEST_F(CustomProfile, APointBelongsToOneListOnce) {
    CQARNPosition* const held = profile->GetScreenPoints()[0];
    // A lambda yields true when its call is refused. The held point is already in the screen list,
    // so neither list may take it: two owners of one pointer would free it twice.
    ExpectRefusals("QARNCustomProfile",
                   {
                       {"AddScreenPoint", kNullPointer, [&] { return !profile->AddScreenPoint(nullptr); }},
                       {"AddActualPoint", kNullPointer, [&] { return !profile->AddActualPoint(nullptr); }},
                       {"AddScreenPoint", kSilent, [&] { return !profile->AddScreenPoint(held); }},
                       {"AddActualPoint", kSilent, [&] { return !profile->AddActualPoint(held); }},
                       {"Clone", kSilent, [&] { return !profile->Clone(L""); }},
                   });
}

TEST_F(CustomProfile, ACloneHasTheDrawingAndItemsOnly) {
    ExpectSeparateTexts(*profile, std::pair(&IQARNCustomProfile::SetText3, &IQARNCustomProfile::GetText3),
                        std::pair(&IQARNCustomProfile::SetText4, &IQARNCustomProfile::GetText4));
    profile->SetAttr(1);
    profile->SetAttr2(2);
    // The clone must skip this null entry: one actual point is expected below, not two.
    profile->GetActualPoints().push_back(nullptr);
    // Clone runs before reset lets go of the source, so everything checked from here on must
    // belong to the clone itself.
    profile.reset(profile->Clone(L"new"));

    EXPECT_EQ((Texts{profile->GetID(), profile->GetName(), profile->GetText3(), profile->GetText4()}),
              (Texts{L"new", L"", L"", L""}));
    // The source was given 1 and 2, so the clone's 3 and 4 show that neither attribute is copied.
    EXPECT_EQ(std::tuple(profile->GetAttr(), profile->GetAttr2()), std::tuple(3u, 4u));
    EXPECT_EQ(std::tuple(profile->GetPoint1(), profile->GetPoint2()),
              std::tuple(CQARNPosition(1, 2, 3), CQARNPosition(4, 5, 6)));
    EXPECT_THAT(profile->GetScreenPoints(), ElementsAre(Pointee(CQARNPosition(7, 0, 0))));
    EXPECT_THAT(profile->GetActualPoints(), ElementsAre(Pointee(CQARNPosition(8, 0, 0))));
    EXPECT_THAT(profile->GetProfileItems(), ElementsAre(Pointee(FieldsAre(3u, 0, 0, 0, L"", Texts{L"item"}))));
}

TEST_F(CustomProfile, CopyToAppendsAndClearingSparesTheStrings) {
    const auto copy = Own(profile->Clone(L"copy"));
    // Copying onto itself must add nothing. If it doubled the lists, the later copy would hold
    // three screen points instead of two.
    profile->CopyTo(profile.get());
    profile->CopyTo(nullptr);
    profile->CopyTo(copy.get());
    // Reads the copy afresh at each call, in the order screen points, actual points, doubles,
    // strings, items.
    const auto sizes = [&] {
        return std::vector{copy->GetScreenPoints().size(), copy->GetActualPoints().size(),
                           copy->GetDoubleValues().size(), copy->GetStringValues().size(),
                           copy->GetProfileItems().size()};
    };
    EXPECT_EQ(copy->GetName(), L"name");
    // Clone brings one point to each list and CopyTo appends another, giving two. The item count
    // stays 1 because the clone already had it and CopyTo adds none.
    EXPECT_THAT(sizes(), ElementsAre(2, 2, 2, 1, 1));
    copy->ClearProfileData();
    EXPECT_THAT(sizes(), ElementsAre(0, 0, 0, 1, 1));
    copy->ClearAll();
    // ClearAll also drops the items that ClearProfileData left, yet the string survives both.
    EXPECT_THAT(sizes(), ElementsAre(0, 0, 0, 1, 0));
}

}  // namespace
}  // namespace QARN::Test
