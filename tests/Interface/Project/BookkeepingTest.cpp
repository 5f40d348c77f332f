#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Bookkeeping = Host;

TEST_F(Bookkeeping, TheFilesDateAndTimeCannotBeRead) {
    using Info = IQARNFileInfoSection;
    Info& info = *project->GetFileInfoSection(true);
    ExpectSeparateTexts(info, std::pair(&Info::SetInfoString1, &Info::GetInfoString1),
                        std::pair(&Info::SetInfoString2, &Info::GetInfoString2),
                        std::pair(&Info::SetInfoString3, &Info::GetInfoString3),
                        std::pair(&Info::SetInfoString4, &Info::GetInfoString4),
                        std::pair(&Info::SetInfoString5, &Info::GetInfoString5),
                        std::pair(&Info::SetInfoString6, &Info::GetInfoString6),
                        std::pair(&Info::SetInfoString7, &Info::GetInfoString7));
    info.SetDateParts(5, 3, 2026);
    info.SetTimeParts(9, 5, 7);
    EXPECT_EQ(info.GetDateText() + info.GetTimeText() + info.GetDateTimeText(), L"");
}

TEST_F(Bookkeeping, AnEditionHasTwoIndependentHalves) {
    IQARNProjectEditionMgr& editions = *project->GetProjectEditionMgr(true);
    EXPECT_TRUE(editions.RecordCreatedInfo(-2, L"a", L"b", L"c"));
    const SQARNProjectEditionInfo& edition = *editions.GetEditionInfo(-2);
    EXPECT_EQ(edition.RepairingProduct, EQARNPruductType{4});
    EXPECT_TRUE(editions.RecordLastRepairedInfo(-2, L"x", L"y", L"z", EQARNPruductType{1}));
    EXPECT_TRUE(editions.RecordCreatedInfo(-2, edition.Created.Text2, edition.Created.Text1, L""));
    EXPECT_THAT(edition, FieldsAre(-2, FieldsAre(L"b", L"a", L""), FieldsAre(L"x", L"y", L"z"), EQARNPruductType{1}));

    EXPECT_TRUE(editions.RemoveEditionInfo(edition.Key));
    ExpectRefusals(
        "QARNProjectEditionMgr",
        {
            {"RecordCreatedInfo", kInvalidEnum, [&] { return !editions.RecordCreatedInfo(-1, L"", L"", L""); }},
            {"RecordLastRepairedInfo", kInvalidEnum,
             [&] { return !editions.RecordLastRepairedInfo(-1, L"", L"", L"", {}); }},
            {"GetEditionInfo", kSilent,
             [&] { return !editions.GetEditionInfo(-1) && !editions.RemoveEditionInfo(-2); }},
        });
}

TEST_F(Bookkeeping, InvalidDataIgnoresEmptinessAndKeepsNamedLists) {
    IQARNInvalidDataMgr& invalid = *project->GetInvalidDataMgr(true);
    invalid.AddInvalidData(1, L"id");
    invalid.AddInvalidData(1, L"id");
    invalid.AddInvalidData(2, L"");
    invalid.AddInvalidDataPair(L"", L"");
    invalid.SetInvalidDataList(L"name", {L"value"});
    invalid.SetInvalidDataList(L"name", {});
    invalid.SetInvalidDataList(L"", {L"value"});
    EXPECT_THAT(invalid.GetInvalidDataMap(), ElementsAre(Pair(1, Texts{L"id", L"id"})));
    EXPECT_THAT(invalid.GetInvalidDataPairs(), SizeIs(1));

    invalid.ClearInvalidData();
    EXPECT_TRUE(invalid.GetInvalidDataMap().empty() && invalid.GetInvalidDataPairs().empty());
    EXPECT_THAT(invalid.GetInvalidDataListMap(), ElementsAre(Pair(L"name", ElementsAre(L"value"))));
}

}  // namespace
}  // namespace QARN::Test
