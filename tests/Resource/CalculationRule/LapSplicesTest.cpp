/*
 * Tests the lap splice settings, a tree of three named levels with named values at the bottom, and
 * the joint rates, a separate two-level map. Adding a value builds the levels above it, while
 * removing works on one level and leaves its parents in place, even when empty. Splice values keep
 * the first entry, whereas joint rates take the latest. Records made by the caller pass to the
 * rules only if the call succeeds.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class LapSplices : public Host {
protected:
    IQARNHandleDaJieSheZhi& rules = *project->GetProjectSettingSection(true)->GetDaJieSheZhi(true);
    // These receive the results of the lookups. The type of the variable selects the overload, and
    // thereby the depth that is searched.
    SQARNDaJieLevel2* level2 = nullptr;
    SQARNDaJieLevel3* level3 = nullptr;
    SQARNJieTouLv* rate = nullptr;
    std::wstring value;
};

TEST_F(LapSplices, AddingMakesTheLevelsAndRemovingLeavesThem) {
    // An empty value is accepted here, unlike for the joint rates.
    EXPECT_TRUE(rules.AddDaJieSheZhi(L"1", L"2", L"3", L"name", L"first") &&
                rules.AddDaJieSheZhi(L"1", L"2", L"3", L"empty", L""));
    EXPECT_FALSE(rules.AddDaJieSheZhi(L"1", L"2", L"3", L"name", L"second"));
    EXPECT_TRUE(rules.GetDaJieSheZhi(L"1", L"2", L"3", L"name", value));

    EXPECT_TRUE(rules.RemoveDaJieSheZhi(L"1", L"2", L"3", L"name"));
    EXPECT_FALSE(rules.GetDaJieSheZhi(L"1", L"2", L"3", L"name", value));
    // The failed lookup left the output alone, so it still holds the text read before the removal.
    EXPECT_EQ(value, L"first");
    ASSERT_TRUE(rules.GetDaJieSheZhi(L"1", L"2", L"3", level3));
    // The key belongs to the record being removed, so it must not be needed once that record is
    // deleted. The pointer level3 is dead after this call.
    EXPECT_TRUE(rules.RemoveDaJieSheZhi(L"1", L"2", level3->Key));
    ASSERT_TRUE(rules.GetDaJieSheZhi(L"1", L"2", level2));
    // The second level outlives its last record, unlike an anchorage floor, which goes with its
    // last one.
    EXPECT_THAT(level2->Records, IsEmpty());
    EXPECT_TRUE(rules.RemoveDaJieSheZhi(L"1", level2->Key));
    // An empty first level still exists: the lookup gives an empty map here and null only after
    // the next removal.
    EXPECT_THAT(*rules.GetDaJieSheZhi(L"1"), IsEmpty());
    EXPECT_TRUE(rules.RemoveDaJieSheZhi(L"1"));
    EXPECT_EQ(rules.GetDaJieSheZhi(L"1"), nullptr);
}

TEST_F(LapSplices, ARecordOfTheHostIsTakenUnlessItsKeyIs) {
    level3 = rules.CreateDaJieLevel3();
    level3->Key = L"3";
    // The null pair is there to be tolerated both when the record is added and when it is
    // destroyed.
    level3->Pairs = {nullptr, rules.CreateValuePair()};
    EXPECT_TRUE(rules.AddDaJieSheZhi(L"1", L"2", level3));
    // Key "3" is taken by this very record, which must neither be stored twice nor freed by the
    // refusal.
    EXPECT_FALSE(rules.AddDaJieSheZhi(L"1", L"2", level3));
    level2 = rules.CreateDaJieLevel2();
    level2->Key = L"2";
    // Adding level3 has already created "2" under "1", so this one is refused. It stays with the
    // caller and can be added under "other" next.
    EXPECT_FALSE(rules.AddDaJieSheZhi(L"1", level2));
    EXPECT_TRUE(rules.AddDaJieSheZhi(L"other", level2));
}

TEST_F(LapSplices, JointRatesOverwrite) {
    EXPECT_TRUE(rules.AddJieTouLv(L"key", L"inner", L"old") && rules.AddJieTouLv(L"key", L"inner", L"new"));
    // The record's own key is never set; the key passed with it decides its place.
    EXPECT_TRUE(rules.AddJieTouLv(L"own", rules.CreateJieTouLv()));
    // Clearing the splice settings must not touch the joint rates.
    rules.ClearDaJieSheZhi();
    EXPECT_TRUE(rules.GetJieTouLv(L"key", L"inner", value) && rules.RemoveJieTouLv(L"key", L"inner"));
    EXPECT_EQ(value, L"new");
    ASSERT_TRUE(rules.GetJieTouLv(L"key", rate));
    // Removing the last inner value leaves the rate in place without entries.
    EXPECT_THAT(*rate, FieldsAre(L"key", IsEmpty()));
    // The rate is still held under "key"; taking it under "own" as well would give it two owners.
    EXPECT_FALSE(rules.AddJieTouLv(L"own", rate));
    EXPECT_TRUE(rules.RemoveJieTouLv(rate->Key));
    EXPECT_THAT(rules.GetJieTouLvMap(), ElementsAre(Key(L"own")));
}

TEST_F(LapSplices, Refusals) {
    // Lookups and removals with a single key report kEmptyID, those with several report kInvalid.
    // Adding a record that lacks its own key reports kNullPointer, although the pointer is valid.
    // Such records stay with the caller, so Own frees them.
    ExpectRefusals(
        "QARNHandleDaJieSheZhi",
        {
            {"AddDaJieSheZhi", kInvalid, [&] { return !rules.AddDaJieSheZhi(L"1", nullptr); }},
            {"AddDaJieSheZhi", kNullPointer,
             [&] { return !rules.AddDaJieSheZhi(L"1", Own(rules.CreateDaJieLevel2()).get()); }},
            {"AddDaJieSheZhi", kInvalid,
             [&] { return !rules.AddDaJieSheZhi(L"1", L"", Own(rules.CreateDaJieLevel3()).get()); }},
            {"AddDaJieSheZhi", kNullPointer,
             [&] { return !rules.AddDaJieSheZhi(L"1", L"2", Own(rules.CreateDaJieLevel3()).get()); }},
            {"AddDaJieSheZhi", kInvalid, [&] { return !rules.AddDaJieSheZhi(L"1", L"2", L"3", L"", L"value"); }},
            {"GetDaJieSheZhi", kEmptyID, [&] { return !rules.GetDaJieSheZhi(L""); }},
            {"GetDaJieSheZhi", kInvalid, [&] { return !rules.GetDaJieSheZhi(L"1", L"", level2); }},
            {"GetDaJieSheZhi", kInvalid, [&] { return !rules.GetDaJieSheZhi(L"1", L"2", L"", level3); }},
            {"GetDaJieSheZhi", kInvalid, [&] { return !rules.GetDaJieSheZhi(L"1", L"2", L"3", L"", value); }},
            {"GetDaJieSheZhi", kSilent, [&] { return !rules.GetDaJieSheZhi(L"1", L"2", L"3", L"name", value); }},
            {"RemoveDaJieSheZhi", kEmptyID, [&] { return !rules.RemoveDaJieSheZhi(L""); }},
            {"RemoveDaJieSheZhi", kInvalid, [&] { return !rules.RemoveDaJieSheZhi(L"", L"2"); }},
            {"RemoveDaJieSheZhi", kInvalid, [&] { return !rules.RemoveDaJieSheZhi(L"1", L"2", L""); }},
            {"RemoveDaJieSheZhi", kInvalid, [&] { return !rules.RemoveDaJieSheZhi(L"1", L"2", L"3", L""); }},
            {"RemoveDaJieSheZhi", kSilent, [&] { return !rules.RemoveDaJieSheZhi(L"1", L"2", L"3", L"name"); }},
            {"AddJieTouLv", kInvalid, [&] { return !rules.AddJieTouLv(L"key", nullptr); }},
            {"AddJieTouLv", kInvalid, [&] { return !rules.AddJieTouLv(L"key", L"inner", L""); }},
            {"GetJieTouLv", kEmptyID, [&] { return !rules.GetJieTouLv(L"", rate); }},
            {"GetJieTouLv", kInvalid, [&] { return !rules.GetJieTouLv(L"key", L"", value); }},
            {"RemoveJieTouLv", kEmptyID, [&] { return !rules.RemoveJieTouLv(L""); }},
            {"RemoveJieTouLv", kInvalid, [&] { return !rules.RemoveJieTouLv(L"key", L""); }},
            {"RemoveJieTouLv", kSilent, [&] { return !rules.RemoveJieTouLv(L"key", L"inner"); }},
        });
    // Keys are checked before levels are made: a refused addition under "1" and "2" must not leave
    // these two behind.
    EXPECT_TRUE(rules.GetDaJieSheZhiMap().empty() && rules.GetJieTouLvMap().empty());
}

}  // namespace
}  // namespace QARN::Test
