#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Parameters : public Host {
protected:
    static constexpr EQARNParameterGroupType kFirst{1};
    static constexpr EQARNParameterGroupType kSecond{2};

    static void Fill(IQARNPropertyParmeters& target) {
        target.SetParameter(Parameter::Height, {L"3", L"m"});
        target.SetGroupParameter(kFirst, Parameter::Width, {L"1"});
        target.SetGroupParameter(kSecond, Parameter::Width, {L"2"});
        target.AddParameterTable({{1, L"row"}});
    }

    Owned<CQARNComponentElement> owners[2] = {NewComponent(L"a"), NewComponent(L"b")};
    IQARNPropertyParmeters& a = *owners[0]->GetPropertyParmetersPtr(true);
    IQARNPropertyParmeters& b = *owners[1]->GetPropertyParmetersPtr(true);
};

TEST_F(Parameters, IgnoreTheInvalidGroupAndEmptyTables) {
    a.SetGroupParameter(EQARNParameterGroupType{4}, Parameter::Width, {L"1"});
    a.AddParameterTable({});
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(&a.GetGroupParameters(kFirst), &b.GetGroupParameters(kSecond));
}

TEST_F(Parameters, RemovalTouchesOneGroupAndLeavesItInPlace) {
    Fill(a);
    a.RemoveParameter(2, Parameter::Height);
    a.RemoveParameter(0, Parameter::Width);
    EXPECT_THAT(a.GetParameters(), SizeIs(1));
    EXPECT_THAT(a.GetGroupParameters(kFirst), IsEmpty());
    EXPECT_THAT(a.GetGroupParameters(kSecond), SizeIs(1));

    a.RemoveParameter(0, Parameter::Width);
    a.RemoveParameter(1, Parameter::Height);
    a.Clear(2);
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_TRUE(b.IsEqual(&a));
}

TEST_F(Parameters, ClearEmptiesOneOfTheThree) {
    for (const int which : {0, 1, 2, -1}) {
        Fill(a);
        a.Clear(which);
        EXPECT_EQ(a.GetGroupParameters(kSecond).empty(), which == 0);
        EXPECT_EQ(a.GetParameters().empty(), which == 1);
        EXPECT_EQ(a.GetParameterTables().empty(), which == 2 || which == -1);
    }
}

TEST_F(Parameters, CopyToMerges) {
    Fill(a);
    b.SetParameter(Parameter::Height, {L"old", L"old"});
    b.SetParameter(Parameter{129}, {L"kept"});
    b.AddParameterTable({{0, L"first"}});
    a.CopyTo(&b);
    a.CopyTo(&a);
    a.CopyTo(nullptr);
    EXPECT_EQ(b.GetParameters(), (ParameterMap{{Parameter::Height, {L"3", L"m"}}, {Parameter{129}, {L"kept"}}}));
    EXPECT_EQ(b.GetGroupParameters(kSecond), a.GetGroupParameters(kSecond));
    EXPECT_THAT(b.GetParameterTables(), ElementsAre(TextTable{{0, L"first"}}, TextTable{{1, L"row"}}));
    EXPECT_THAT(a.GetParameterTables(), SizeIs(1));
}

TEST_F(Parameters, AnyDifferenceShowsFromBothSides) {
    const std::function<void()> changes[] = {
        [&] {
            b.SetParameter(Parameter::Height, {L"3", L"mm"});
        },
        [&] { b.SetGroupParameter(kFirst, Parameter::Width, {L"9"}); },
        [&] { b.SetGroupParameter(EQARNParameterGroupType{9}, Parameter::Width, {}); },
        [&] { b.GetParameterTables()[0][1] = L"other"; },
    };
    Fill(a);
    EXPECT_FALSE(a.IsEqual(nullptr));
    for (const auto& change : changes) {
        b.ClearAll();
        Fill(b);
        EXPECT_TRUE(a.IsEqual(&b));
        change();
        EXPECT_FALSE(a.IsEqual(&b));
        EXPECT_FALSE(b.IsEqual(&a));
    }
}

}  // namespace
}  // namespace QARN::Test
