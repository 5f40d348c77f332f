/*
 * Pins the fixed vocabulary of the model: the version, the display names of component types, their
 * categories and the parameter text tables. The name and category tests sweep the numbers from -1
 * to 3999, so an entry that is added, lost or moved within that span shows up. Output variables
 * start with a wrong value, which proves that the lookups write them even when they fail.
 */
#include <set>

#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Big = EQARNBigComponentType;

TEST(Vocabulary, AnswersTheVersion) {
    EXPECT_EQ(GetQARNVersionNumber(), L"5.5.0");
}

TEST(Vocabulary, EveryDisplayNameButSixMapsBack) {
    int named = 0;
    std::vector<int> oneWay;
    for (int value = -1; value < 4000; ++value) {
        std::wstring name = L"stale";
        Type type{};
        // A value without a name must clear the stale text and return false. A named value is
        // counted and looked up again by that name.
        if (!GetQARNCompAssociatedName(Type{value}, name)) {
            EXPECT_EQ(name, L"");
        } else if (++named; GetQARNCompAssociatedType(name, type)) {
            EXPECT_EQ(type, Type{value});
        } else {
            oneWay.push_back(value);
        }
    }
    EXPECT_EQ(named, 374);
    // These six have a display name that the reverse lookup does not know. The next test reaches
    // the same six values through spellings with brackets.
    EXPECT_THAT(oneWay, ElementsAre(1, 2, 3, 4, 309, 2004));
}

TEST(Vocabulary, FindsTypesByExactSpelling) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"预制桩", 0},       {L"(预制)空心桩", 1},      {L"(预应力)管桩", 2},  {L"沉管(灌注)桩", 3},
        {L"钻孔(灌注)桩", 4}, {L"异型基础", 309},        {L"(地面)嵌条", 2004}, {L"其它设备", 2627},
        {L"其他设备", 2627},  {L"导线\u00B7导管", 2716}, {L"型钢洞", 3502},     {L"门 ", 2147483647},
        {L"", 2147483647},
    };
    // The expected return value follows from the row: false just where the row expects Type::None.
    // Spelling is matched exactly, so a trailing space finds nothing, while two spellings of one
    // name share 2627.
    for (const auto& [name, value] : cases) {
        Type type = Type::Door;
        EXPECT_EQ(GetQARNCompAssociatedType(name, type), Type{value} != Type::None);
        EXPECT_EQ(type, Type{value});
    }
}

TEST(Vocabulary, CategoriesCoverTheirRangesAndNothingElse) {
    // Each row holds the first value, the last value (inclusive) and the category. The ranges do
    // not overlap, so at most one row matches; 8, for instance, lies between 7 and 100 and stays
    // None.
    const int ranges[][3] = {
        {0, 7, 5},       {100, 103, 5},   {200, 203, 5},    {300, 309, 5},   {400, 403, 5},   {500, 500, 5},
        {600, 609, 5},   {700, 711, 2},   {800, 814, 0},    {900, 912, 1},   {1000, 1007, 3}, {1100, 1103, 3},
        {1200, 1214, 7}, {1600, 1605, 7}, {1700, 1702, 7},  {1300, 1303, 8}, {1400, 1414, 9}, {1500, 1508, 9},
        {1800, 1811, 4}, {1900, 1902, 6}, {2000, 2004, 6},  {2100, 2103, 6}, {2200, 2209, 6}, {2300, 2306, 6},
        {2400, 2408, 6}, {2500, 2502, 6}, {3200, 3212, 10},
    };
    for (int value = -1; value < 4000; ++value) {
        Big expected = Big::None;
        for (const auto& [first, last, category] : ranges) {
            expected = first <= value && value <= last ? Big{category} : expected;
        }
        // 77 is a filler that no row expects, so a lookup that leaves the output alone is caught.
        Big category{77};
        EXPECT_EQ(GetQARNBigCompType(Type{value}, category), expected != Big::None) << value;
        EXPECT_EQ(category, expected) << value;
    }
}

TEST(Vocabulary, ParameterTablesKeepTheirIrregularRows) {
    // Collects the texts of all rows with the given number in table order, so repeated and absent
    // rows are both visible.
    const auto textsOf = [](const auto& table, int value) {
        Texts texts;
        for (const SQARNParameterText& row : table) {
            if (row.Type == Parameter{value}) {
                texts.emplace_back(row.Text);
            }
        }
        return texts;
    };
    // 63 stands twice in both tables, 44 has only a key and 7001 only a display name. A cleanup
    // that removes the duplicates, fills the gaps or trims the tab at the end of 20012 breaks
    // these checks.
    EXPECT_THAT(textsOf(kParameterKeys, 63), ElementsAre(L"RotationAngle", L"RotationAngle"));
    EXPECT_THAT(textsOf(kParameterDisplayNames, 63), ElementsAre(L"旋转角度", L"旋转角度"));
    EXPECT_THAT(textsOf(kParameterKeys, 44), ElementsAre(L"CompSourceType"));
    EXPECT_THAT(textsOf(kParameterDisplayNames, 44), IsEmpty());
    EXPECT_THAT(textsOf(kParameterKeys, 7001), IsEmpty());
    EXPECT_THAT(textsOf(kParameterDisplayNames, 7001), SizeIs(1));
    EXPECT_THAT(textsOf(kParameterDisplayNames, 20012), ElementsAre(L"水箱壁厚\t"));
}

}  // namespace
}  // namespace QARN::Test
