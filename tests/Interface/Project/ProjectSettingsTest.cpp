#include "Support/Host.h"

namespace QARN::Test {
namespace {

class ProjectSettings : public Host {
protected:
    IQARNProjectSettingSection& section = *project->GetProjectSettingSection(true);
};

TEST_F(ProjectSettings, EverySettingIsMadeOnRequestAndReleased) {
    const auto all = [&](bool create) {
        return std::vector<const void*>{section.GetProjectSummary(create),        section.GetRuleOfCalculation(create),
                                        section.GetFloorSetting(create),          section.GetMaterialProperty(create),
                                        section.GetGuJinSheZhi(create),           section.GetBiaoGaoSheZhi(create),
                                        section.GetMaoGuSheZhiValue(create),      section.GetBaseMaoGuVal(create),
                                        section.GetProjectCalcuSetMgr(create),    section.GetDaJieSheZhi(create),
                                        section.GetLengthOfCalcu(create),         section.GetCalcuQuantityMode(create),
                                        section.GetPrivatePropertyCenter(create), section.GetCompanyLogo(create)};
    };
    EXPECT_THAT(all(false), testing::Each(nullptr));
    const auto made = all(true);
    EXPECT_THAT(made, testing::Each(testing::NotNull()));
    EXPECT_EQ(all(false), made);

    EXPECT_EQ(section.GetSettingMode(), 3);
    section.SetSettingMode(-5);
    section.ReleaseAllSettings();
    EXPECT_THAT(all(false), testing::Each(nullptr));
    EXPECT_EQ(section.GetSettingMode(), -5);
}

TEST_F(ProjectSettings, TheSummaryKeepsItsTextsAndTablesApart) {
    using S = IQARNHandleProjectSummary;
    S& summary = *section.GetProjectSummary(true);
    ExpectSeparateTexts(
        summary, std::pair(&S::SetSummaryText2, &S::GetSummaryText2),
        std::pair(&S::SetSummaryText3, &S::GetSummaryText3), std::pair(&S::SetSummaryText4, &S::GetSummaryText4),
        std::pair(&S::SetSummaryText5, &S::GetSummaryText5), std::pair(&S::SetSummaryText6, &S::GetSummaryText6),
        std::pair(&S::SetSummaryText7, &S::GetSummaryText7), std::pair(&S::SetSummaryText8, &S::GetSummaryText8),
        std::pair(&S::SetSummaryText9, &S::GetSummaryText9), std::pair(&S::SetSummaryText10, &S::GetSummaryText10),
        std::pair(&S::SetSummaryText11, &S::GetSummaryText11), std::pair(&S::SetSummaryText12, &S::GetSummaryText12),
        std::pair(&S::SetSummaryText13, &S::GetSummaryText13), std::pair(&S::SetSummaryText14, &S::GetSummaryText14),
        std::pair(&S::SetSummaryText15, &S::GetSummaryText15), std::pair(&S::SetSummaryText16, &S::GetSummaryText16),
        std::pair(&S::SetSummaryText17, &S::GetSummaryText17), std::pair(&S::SetSummaryText18, &S::GetSummaryText18));

    const auto expectTable = [&](const std::string& name, auto set, auto get, auto map) {
        const EQARNSummaryKey key{-5};
        const EQARNSummaryKey invalid{-1};
        const std::string names[] = {"Set" + name, "Get" + name};
        ExpectRefusals("QARNHandleProjectSummary",
                       {
                           {names[0].c_str(), kInvalidEnum, [&] { return !(summary.*set)(invalid, L"text"); }},
                           {names[1].c_str(), kInvalidEnum, [&] { return (summary.*get)(invalid).empty(); }},
                           {names[1].c_str(), kSilent, [&] { return (summary.*get)(key).empty(); }},
                       });
        const std::wstring text(name.begin(), name.end());
        EXPECT_TRUE((summary.*set)(key, L"old") && (summary.*set)(key, text));
        EXPECT_EQ((summary.*get)(key), text);
        EXPECT_EQ((summary.*map)(), (SummaryTable{{key, text}}));
    };
    expectTable("AuthorizedPeople", &S::SetAuthorizedPeople, &S::GetAuthorizedPeople, &S::GetAuthorizedPeopleMap);
    expectTable("AuthorizedDate", &S::SetAuthorizedDate, &S::GetAuthorizedDate, &S::GetAuthorizedDateMap);
    expectTable("NumOfCertificates", &S::SetNumOfCertificates, &S::GetNumOfCertificates, &S::GetNumOfCertificatesMap);
    expectTable("CheckedPeople", &S::SetCheckedPeople, &S::GetCheckedPeople, &S::GetCheckedPeopleMap);
    expectTable("CheckedTime", &S::SetCheckedTime, &S::GetCheckedTime, &S::GetCheckedTimeMap);
    expectTable("NumOfEnrollment", &S::SetNumOfEnrollment, &S::GetNumOfEnrollment, &S::GetNumOfEnrollmentMap);
    expectTable("RemarkInfo", &S::SetRemarkInfo, &S::GetRemarkInfo, &S::GetRemarkInfoMap);
}

TEST_F(ProjectSettings, AMaterialListExistsOnlyWhileItHasRows) {
    IQARNHandleMaterialProperty& lists = *section.GetMaterialProperty(true);
    const auto exist = [&] {
        return std::vector<int>{!!lists.GetPropertyItems3(), !!lists.GetPropertyItems4(), !!lists.GetPropertyItems6(),
                                !!lists.GetPropertyItems7()};
    };
    EXPECT_THAT(exist(), ElementsAre(0, 0, 0, 0));
    lists.AddPropertyItem3({L"1", L"2", L"3"});
    lists.AddPropertyItem3(*lists.GetPropertyItems3()->front());
    lists.AddPropertyItem4({});
    lists.AddPropertyItem6({});
    lists.AddPropertyItem7({});
    EXPECT_THAT(*lists.GetPropertyItems3()->at(1), FieldsAre(L"1", L"2", L"3"));
    lists.ClearPropertyItems4();
    lists.ClearPropertyItems7();
    EXPECT_THAT(exist(), ElementsAre(1, 0, 1, 0));
}

TEST_F(ProjectSettings, QuantityModesHaveTwoGroups) {
    IQARNHandleCalcuQuantityMode& mode = *section.GetCalcuQuantityMode(true);
    EXPECT_EQ(mode.GetCalcuQuantityMode(), 2u);
    mode.SetQuantityModeTexts(L"x", L"y", L"z");
    for (const int index : {0, 1, 2, -1}) {
        mode.SetQuantityModeGroup(index, std::to_wstring(index), L"b", L"c", L"d");
        mode.SetQuantityModeGroupText(index, L"text" + std::to_wstring(index));
    }
    const auto group = [&](int index) {
        Texts texts(4, L"mine");
        mode.GetQuantityModeGroup(index, texts[0], texts[1], texts[2], texts[3]);
        texts.push_back(mode.GetQuantityModeGroupText(index));
        return texts;
    };
    EXPECT_THAT(group(0), ElementsAre(L"0", L"b", L"c", L"d", L"text0"));
    EXPECT_THAT(group(1), ElementsAre(L"1", L"b", L"c", L"d", L"text1"));
    EXPECT_THAT(group(-1), ElementsAre(L"", L"", L"mine", L"mine", L""));
    Texts texts(3);
    mode.GetQuantityModeTexts(texts[0], texts[1], texts[2]);
    EXPECT_THAT(texts, ElementsAre(L"x", L"y", L"z"));
}

TEST_F(ProjectSettings, CalculationSettingsCloneDeeplyAndAreHandedBack) {
    IQARNProjectCalcuSetMgr& manager = *section.GetProjectCalcuSetMgr(true);
    const auto original = Own(manager.CreateCalcuSetting());
    for (const wchar_t* const name : {L"", L"same", L"same"}) {
        SQARNCalcuSettingItem* const item = original->CreateCalcuSettingItem();
        item->Name = name;
        original->AddCalcuSettingItem(item);
    }
    original->AddCalcuSettingItem(nullptr);
    auto& settings = original->GetCalcuSettingItem(L"same")->Settings;
    settings = {{L"beam", original->CreateCalcuSettingOfComp()}, {L"null", nullptr}};
    settings[L"beam"]->SetCalcuSetting(L"id", L"value");
    original->SetCalcuSettingAttr(5);
    original->CopyFrom(original.get());
    original->CopyFrom(nullptr);

    IQARNHandleCalcuSetting* const clone = original->Clone();
    manager.AddCalcuSetting(original.get());
    manager.DetachCalcuSettings();
    manager.AddCalcuSetting(original.get());
    manager.SetCalcuSettings({clone});
    manager.AddCalcuSetting(nullptr);
    original->ClearCalcuSettingItems();
    EXPECT_THAT(manager.GetCalcuSettings(), ElementsAre(clone));
    EXPECT_THAT(clone->GetCalcuSettingItems(), SizeIs(3));
    EXPECT_EQ(clone->GetCalcuSettingItem(L""), nullptr);
    EXPECT_EQ(clone->GetCalcuSettingItem(L"same")->Settings.at(L"beam")->GetConcreteCalcuSetting(L"id"), L"value");
    EXPECT_EQ(clone->GetCalcuSettingAttr(), ~0u);
}

}  // namespace
}  // namespace QARN::Test
