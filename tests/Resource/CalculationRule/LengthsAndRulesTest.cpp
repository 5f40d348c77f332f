/*
 * Tests two sets of project settings: lengths with steel moduli and fixed rulers, and the
 * calculation rules with texts, codes and hook increments. Both offer fixed-ruler lengths by steel
 * level, but each through its own object. Most cases turn on what happens to an entry that already
 * exists: it may be refused, repeated or overwritten, depending on the method. Texts come back
 * through output arguments, with the return value telling whether one was found.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class LengthsAndRules : public Host {
protected:
    IQARNHandleLengthOfCalcu& lengths = *project->GetProjectSettingSection(true)->GetLengthOfCalcu(true);
    IQARNHandleRuleOfCalculation& rule = *project->GetProjectSettingSection(true)->GetRuleOfCalculation(true);
    std::wstring text;
};

TEST_F(LengthsAndRules, TheLengthTextsAreLeftAloneUntilSet) {
    SQARNLengthOfCalcuTexts texts{L"mine"};
    // Nothing has been set yet, so the getter must not overwrite the caller's text.
    lengths.GetLengthOfCalcuTexts(texts);
    EXPECT_EQ(texts.Text1, L"mine");
    // Only the fourth text is given and the other three are empty. Once set, the getter replaces
    // the whole structure, so "mine" disappears too.
    lengths.SetLengthOfCalcuTexts({.Text4 = L"4"});
    lengths.GetLengthOfCalcuTexts(texts);
    EXPECT_THAT(texts, FieldsAre(L"", L"", L"", L"4"));
}

TEST_F(LengthsAndRules, OnlyTheWholeListOfModuliMayRepeatOne) {
    // The whole list is taken as it is, repeats included, while adding a single value refuses one
    // that is present.
    lengths.SetModulusValuesOfSteel({L"a", L"b", L"a"});
    EXPECT_FALSE(lengths.SetModulusValueOfSteel(L"b"));
    // Only the first match is removed: a, b, a, c becomes b, a, c.
    EXPECT_TRUE(lengths.SetModulusValueOfSteel(L"c") && lengths.RemoveModulusValueOfSteel(L"a"));
    EXPECT_THAT(lengths.GetModulusValuesOfSteel(), ElementsAre(L"b", L"a", L"c"));
}

TEST_F(LengthsAndRules, AFixedRulerGroupGoesWithItsLastLength) {
    // An empty length is valid and counts as an entry, so "12" is not the last one when it is
    // removed below.
    EXPECT_TRUE(lengths.AddLengthOfFixedRuler(L"HRB400", L"12", L"9000") &&
                lengths.AddLengthOfFixedRuler(L"HRB400", L"14", L""));
    EXPECT_FALSE(lengths.AddLengthOfFixedRuler(L"HRB400", L"12", L"8000"));
    EXPECT_TRUE(lengths.GetConcreteLengthOfFixedRuler(L"HRB400", L"12", text));
    EXPECT_EQ(text, L"9000");

    SQARNLengthOfFixedRuler* const group = lengths.CreateLengthOfFixedRuler();
    group->SteelLevel = L"HRB400";
    // The steel level already exists. The refused group stays with the caller and is added
    // successfully once the level is gone.
    EXPECT_FALSE(lengths.AddLengthOfFixedRuler(group));
    EXPECT_TRUE(lengths.RemoveConcreteLengthOfFixedRuler(L"HRB400", L"12"));
    // This removes the last length and with it the group that supplies the steel level argument,
    // so the text must not be read after the group is deleted.
    EXPECT_TRUE(lengths.RemoveConcreteLengthOfFixedRuler(lengths.GetLengthOfFixedRuler(L"HRB400")->SteelLevel, L"14"));
    EXPECT_TRUE(lengths.AddLengthOfFixedRuler(group) && lengths.RemoveLengthOfFixedRuler(L"HRB400"));
    EXPECT_THAT(lengths.GetLengthOfFixedRulers(), IsEmpty());
}

TEST_F(LengthsAndRules, EachRuleTextHasItsIdentifier) {
    // Runs past both ends of the valid identifiers: 0, 7 and 8 are accepted by none of the groups.
    for (std::uint32_t id = 0; id < 9; ++id) {
        const std::wstring digit = std::to_wstring(id);
        // The results are kept so that each getter can be held to the same identifiers as its
        // setter. For the third group the range 1 to 5 is written out instead.
        const bool set[] = {rule.SetRuleTextOfGroup1(id, L"a" + digit), rule.SetRuleTextOfGroup2(id, L"b" + digit)};
        rule.SetRuleTextOfGroup3(id, L"c" + digit);
        // Fresh texts in each round, so a refused identifier adds nothing to the sum.
        Texts got(3);
        EXPECT_EQ(rule.GetRuleTextOfGroup1(id, got[0]), set[0]);
        EXPECT_EQ(rule.GetRuleTextOfGroup2(id, got[1]), set[1]);
        EXPECT_EQ(rule.GetRuleTextOfGroup3(id, got[2]), 1 <= id && id <= 5);
        text += got[0] + got[1] + got[2];
    }
    // Group 1 takes 1 to 4, group 2 takes 1, 2, 3, 5 and 6, and group 3 takes 1 to 5. Identifier 4
    // therefore gives "a4c4" and 6 gives only "b6".
    EXPECT_EQ(text, L"a1b1c1a2b2c2a3b3c3a4c4b5c5b6");

    // Four different codes, so a setter that writes to a neighbouring field is noticed.
    rule.SetRuleCode1(1);
    rule.SetRuleCode2(2);
    rule.SetRuleCode3(3);
    rule.SetRuleCode4(4);
    EXPECT_THAT((std::vector{rule.GetRuleCode1(), rule.GetRuleCode2(), rule.GetRuleCode3(), rule.GetRuleCode4()}),
                ElementsAre(1, 2, 3, 4));
    const auto& [a, b, c] = std::tie(rule.GetRuleOfCalculationData().Group1, rule.GetRuleOfCalculationData().Group2,
                                     rule.GetRuleOfCalculationData().Group3);
    EXPECT_THAT(a, FieldsAre(L"a1", L"a2", L"a3", L"a4"));
    // Text4 is left out of the sum, in line with identifier 4, which the second group refuses.
    EXPECT_EQ(b.Text1 + b.Text2 + b.Text3 + b.Text5 + b.Text6, L"b1b2b3b5b6");
    EXPECT_THAT(c, FieldsAre(L"c1", L"c2", L"c3", L"c4", L"c5"));
}

TEST_F(LengthsAndRules, TheRulesHooksAndGroupsOnlyGrow) {
    EXPECT_TRUE(rule.SetGuJinWanGouZengJiaZhi_441201(L"135", L"first"));
    // An existing hook angle is not overwritten; the first value stays.
    EXPECT_FALSE(rule.SetGuJinWanGouZengJiaZhi_441201(L"135", L"second"));
    EXPECT_TRUE(rule.GetGuJinWanGouZengJiaZhi_441201(L"135", text));
    EXPECT_EQ(text, L"first");
    EXPECT_TRUE(rule.AddLengthOfFixedRuler(L"HRB400", L"12", L"9000"));
    // Setting the flag and the text must keep the group added before. The setting's list has to
    // hold the very pointer that the lookup by steel level returns.
    rule.SetFixedRulerSetting(true, L"text");
    EXPECT_THAT(rule.GetFixedRulerSetting(),
                FieldsAre(true, ElementsAre(rule.GetLengthOfFixedRulerBySteelLevel(L"HRB400")), L"text"));
}

TEST_F(LengthsAndRules, Refusals) {
    // A null group and a group without a steel level both report kEmptyID, while the overload
    // taking texts reports kInvalid. The refused group is freed by Own, and an absent length is
    // refused without a report.
    ExpectRefusals(
        "QARNHandleLengthOfCalcu",
        {
            {"SetModulusValueOfSteel", kEmptyID, [&] { return !lengths.SetModulusValueOfSteel(L""); }},
            {"RemoveModulusValueOfSteel", kEmptyID, [&] { return !lengths.RemoveModulusValueOfSteel(L""); }},
            {"AddLengthOfFixedRuler", kEmptyID, [&] { return !lengths.AddLengthOfFixedRuler(nullptr); }},
            {"AddLengthOfFixedRuler", kEmptyID,
             [&] { return !lengths.AddLengthOfFixedRuler(Own(lengths.CreateLengthOfFixedRuler()).get()); }},
            {"AddLengthOfFixedRuler", kInvalid, [&] { return !lengths.AddLengthOfFixedRuler(L"level", L"", L"1"); }},
            {"GetLengthOfFixedRuler", kEmptyID, [&] { return !lengths.GetLengthOfFixedRuler(L""); }},
            {"GetConcreteLengthOfFixedRuler", kInvalid,
             [&] { return !lengths.GetConcreteLengthOfFixedRuler(L"", L"key", text); }},
            {"RemoveConcreteLengthOfFixedRuler", kInvalid,
             [&] { return !lengths.RemoveConcreteLengthOfFixedRuler(L"level", L""); }},
            {"RemoveConcreteLengthOfFixedRuler", kSilent,
             [&] { return !lengths.RemoveConcreteLengthOfFixedRuler(L"level", L"key"); }},
            {"RemoveLengthOfFixedRuler", kEmptyID, [&] { return !lengths.RemoveLengthOfFixedRuler(L""); }},
        });
    // Here too a single empty key reports kEmptyID and an empty one among several reports
    // kInvalid.
    ExpectRefusals(
        "QARNHandleRuleOfCalculation",
        {
            {"SetGuJinWanGouZengJiaZhi_441201", kEmptyID,
             [&] { return !rule.SetGuJinWanGouZengJiaZhi_441201(L"", L"1"); }},
            {"GetGuJinWanGouZengJiaZhi_441201", kEmptyID,
             [&] { return !rule.GetGuJinWanGouZengJiaZhi_441201(L"", text); }},
            {"AddLengthOfFixedRuler", kInvalid, [&] { return !rule.AddLengthOfFixedRuler(L"", L"key", L"1"); }},
            {"GetLengthOfFixedRulerBySteelLevel", kEmptyID,
             [&] { return !rule.GetLengthOfFixedRulerBySteelLevel(L""); }},
        });
}

}  // namespace
}  // namespace QARN::Test
