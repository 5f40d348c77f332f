/*
 * Exercises three kinds of data attached to a component: calculation settings, anchorage
 * attributes and bill quota references. Each is filled, then copied to a clone or to a second
 * component, with self-copies and null arguments where the copy has to cope with them. The three
 * differ in what a null source or an existing entry means, so their copy rules are not
 * interchangeable.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Attachments : public Host {
protected:
    Owned<CQARNComponentElement> source = NewComponent(L"source");
    Owned<CQARNComponentElement> target = NewComponent(L"target");
};

TEST_F(Attachments, CalculationSettingsCopyWithoutTheirAttr) {
    IQARNCalcuSettingOfComp& settings = *source->GetCalcuSettingOfComp(true);
    // Setting an existing key succeeds and overwrites it.
    EXPECT_TRUE(settings.SetCalcuSetting(L"a", L"old") && settings.SetCalcuSetting(L"a", L"new"));
    settings.SetAttr(7);
    // Copying from itself must keep the entries; clearing the target before reading the source
    // would lose them.
    settings.CopyFrom(&settings);
    EXPECT_EQ(settings.GetConcreteCalcuSetting(L"a"), L"new");

    const auto clone = Own(settings.Clone());
    EXPECT_EQ(clone->GetCalcuSettings(), (TextMap{{L"a", L"new"}}));
    // The source holds 7, yet the clone reports 3: the attr is not carried over.
    EXPECT_EQ(clone->GetAttr(), 3u);
    // A null source empties the settings, whereas the anchorage attributes below ignore it.
    clone->CopyFrom(nullptr);
    EXPECT_THAT(clone->GetCalcuSettings(), IsEmpty());

    // This removes the last entry, so that "a" is absent in the kSilent rows below.
    EXPECT_TRUE(settings.RemoveConcreteCalcuSetting(settings.GetCalcuSettings().begin()->first));
    // Each row names the method, the expected report and a call that yields true when it is
    // refused. An empty key is reported; a valid key that is merely absent is not.
    ExpectRefusals(
        "QARNCalcuSettingOfComp",
        {
            {"SetCalcuSetting", kEmptyID, [&] { return !settings.SetCalcuSetting(L"", L"value"); }},
            {"GetConcreteCalcuSetting", kEmptyID, [&] { return settings.GetConcreteCalcuSetting(L"").empty(); }},
            {"GetConcreteCalcuSetting", kSilent, [&] { return settings.GetConcreteCalcuSetting(L"a").empty(); }},
            {"RemoveConcreteCalcuSetting", kEmptyID, [&] { return !settings.RemoveConcreteCalcuSetting(L""); }},
            {"RemoveConcreteCalcuSetting", kSilent, [&] { return !settings.RemoveConcreteCalcuSetting(L"a"); }},
        });
}

TEST_F(Attachments, AnchorageAttributesCopyEveryField) {
    using Lap = IQARNMaoGuDaJieShuXing;
    const auto values = [](const Lap& lap) {
        return std::vector{lap.GetValue1(), lap.GetValue2(), lap.GetValue3(), lap.GetValue4(),
                           lap.GetValue5(), lap.GetValue6(), lap.GetValue7(), lap.GetValue8()};
    };
    const auto flags = [](const Lap& lap) {
        return std::vector{lap.GetFlag1(), lap.GetFlag2(), lap.GetFlag3(), lap.GetFlag4()};
    };
    Lap& original = *source->GetMaoGuDaJieShuXing(true);
    Lap& copy = *target->GetMaoGuDaJieShuXing(true);
    EXPECT_THAT(values(original), testing::Each(0));

    double next = 0;
    // The values become 1 to 8, all different, so two swapped fields cannot go unnoticed.
    for (const auto set : {&Lap::SetValue1, &Lap::SetValue2, &Lap::SetValue3, &Lap::SetValue4, &Lap::SetValue5,
                           &Lap::SetValue6, &Lap::SetValue7, &Lap::SetValue8}) {
        (original.*set)(++next);
    }
    // These are the flags' initial values. One flag is flipped per round and copied at once: after
    // the first round the copy must read false, true, false, false.
    std::vector expected{true, true, false, false};
    std::size_t index = 0;
    for (const auto set : {&Lap::SetFlag1, &Lap::SetFlag2, &Lap::SetFlag3, &Lap::SetFlag4}) {
        expected[index].flip();
        (original.*set)(expected[index++]);
        copy.CopyFrom(&original);
        EXPECT_EQ(flags(copy), expected);
    }
    copy.CopyFrom(nullptr);
    EXPECT_THAT(values(copy), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(Attachments, BillQuotaReferencesMergeIntoTwoMaps) {
    IQARNBillQuotaReference& original = *source->GetBillQuotaReference(true);
    IQARNBillQuotaReference& copy = *target->GetBillQuotaReference(true);
    original.SetReference(0, L"key", {L"first"});
    // Index 0 selects one map and the other indexes used here share the second: what is written at
    // -5 is read back at 1.
    original.SetReference(-5, L"key", {L"", L""});
    copy.SetReference(0, L"key", {L"old"});
    copy.SetReference(0, L"kept", {});
    // Copying merges: "key" is overwritten and "kept" survives. The self-copy and the null target
    // that follow must change nothing.
    original.CopyTo(&copy);
    original.CopyTo(&original);
    original.CopyTo(nullptr);
    // Reading an absent key yields an empty list and must not insert it, as the map comparison
    // below would show.
    EXPECT_THAT(copy.GetReference(0, L"absent"), IsEmpty());
    EXPECT_EQ(copy.GetReferenceMap(0), (TextListMap{{L"kept", {}}, {L"key", {L"first"}}}));
    EXPECT_THAT(copy.GetReference(1, L"key"), ElementsAre(L"", L""));
}

}  // namespace
}  // namespace QARN::Test
