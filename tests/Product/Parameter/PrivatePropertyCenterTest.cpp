#include "Support/Host.h"

namespace QARN::Test {
namespace {

class PropertyCenter : public Host {
protected:
    static constexpr EQARNPropertySetType kSet{1};
    static constexpr EQARNPropertySetType kOther{2};

    CQARNProperty* Add(const std::wstring& name) {
        CQARNProperty* const property = center.CreatePropertyObj(EQARNPropertyType::SingleValue, name);
        EXPECT_TRUE(center.AddProperty(kSet, property));
        return property;
    }

    IQARNPrivatePropertyCenter& center = *project->GetPrivatePropertyCenter();
};

TEST_F(PropertyCenter, TheFirstOfANameWinsAndASetGoesWithItsLastProperty) {
    CQARNProperty* const first = Add(L"name");
    CQARNProperty* const second = Add(L"name");
    PropertySet set{nullptr};
    EXPECT_TRUE(center.GetPropertySet(kSet, set));
    EXPECT_THAT(set, ElementsAre(first, second));
    EXPECT_EQ(center.GetPropertyObj(kSet, L"name"), first);

    EXPECT_TRUE(center.RemovePropertyObj(kSet, first->GetName()));
    EXPECT_EQ(center.GetPropertyObj(kSet, L"name"), second);
    EXPECT_TRUE(center.RemovePropertyObj(kSet, L"name"));
    EXPECT_THAT(center.GetPropertySets(), IsEmpty());
    EXPECT_TRUE(center.RemovePropertyObj(kSet, L"name")) << "an absent set counts as removed";

    Add(L"name");
    EXPECT_TRUE(center.RemovePropertySet(kSet));
    EXPECT_THAT(center.GetPropertySets(), IsEmpty());
}

TEST_F(PropertyCenter, Refusals) {
    CQARNProperty* const held = Add(L"name");
    const EQARNPropertySetType invalid{4};
    PropertySet set{nullptr};
    ExpectRefusals(
        "QARNPrivatePropertyCenter",
        {
            {"AddProperty", kInvalid, [&] { return !center.AddProperty(invalid, held); }},
            {"AddProperty", kInvalid, [&] { return !center.AddProperty(kSet, nullptr); }},
            {"AddProperty", kSilent, [&] { return !center.AddProperty(kSet, held); }},
            {"AddProperty", kSilent, [&] { return !center.AddProperty(kOther, held); }},
            {"RemovePropertyObj", kInvalid, [&] { return !center.RemovePropertyObj(invalid, L"name"); }},
            {"RemovePropertyObj", kInvalid, [&] { return !center.RemovePropertyObj(kSet, L""); }},
            {"RemovePropertyObj", kSilent, [&] { return !center.RemovePropertyObj(kSet, L"absent"); }},
            {"RemovePropertySet", kInvalidEnum, [&] { return !center.RemovePropertySet(invalid); }},
            {"RemovePropertySet", kSilent, [&] { return !center.RemovePropertySet(kOther); }},
            {"GetPropertyObj", kInvalid, [&] { return !center.GetPropertyObj(invalid, L"name"); }},
            {"GetPropertyObj", kInvalid, [&] { return !center.GetPropertyObj(kSet, L""); }},
            {"GetPropertyObj", kSilent, [&] { return !center.GetPropertyObj(kOther, L"name"); }},
            {"GetPropertySet", kInvalidEnum, [&] { return !center.GetPropertySet(invalid, set); }},
            {"GetPropertySet", kSilent, [&] { return !center.GetPropertySet(kOther, set) && set.size() == 1; }},
            {"CreatePropertyObj", kSilent, [&] { return !center.CreatePropertyObj(EQARNPropertyType{7}, L"name"); }},
        });
}

}  // namespace
}  // namespace QARN::Test
