#include "Support/Drawings.h"
#include "Support/Host.h"

namespace QARN::Test {
namespace {

using WholeModel = Host;

std::vector<const void*> Sections(IQARNProjectObject& p, bool create) {
    return {p.GetFileInfoSection(create),
            p.GetProjectSettingSection(create),
            p.GetTemplateCompSection(create),
            p.GetResultOfCalculationSection(create),
            p.GetProjectEditionMgr(create),
            p.GetTopologySection(create),
            p.GetConcreteCompSection(create),
            p.GetMaterialSection(create),
            p.GetSystemMgr(create),
            p.GetAxisGridMgr(create),
            p.GetGraphLibraryMgr(create),
            p.GetCustomProfileTemplateMgr(create),
            p.GetSpecialEntitySection(create),
            p.GetGeometryElementSection(create),
            p.GetCSCategoryMgr(create),
            p.GetInvalidDataMgr(create)};
}

/// Geometry that notes its name when it is freed.
struct Marker final : CQARNCurve, IQARNThirdListObject {
    Marker(std::string& freed, const char* name) : Freed(freed), Name(name) {}
    ~Marker() override { Freed += Name; }
    EQARNCurveType GetCurveType() const override { return {}; }
    CQARNCurve* Clone() const override { return nullptr; }
    void FreeMyself() override { delete this; }

    std::string& Freed;
    const char* Name;
};

void FillSettings(IQARNProjectSettingSection& settings) {
    settings.GetProjectSummary(true)->SetRemarkInfo({}, L"remark");
    settings.GetRuleOfCalculation(true)->AddLengthOfFixedRuler(L"level", L"key", L"length");
    settings.GetFloorSetting(true)->SetFloorName(L"F1", L"name");
    settings.GetFloorSetting(true)->SetZhuanDengJiForMaterialSetting(L"F1", L"key", L"grade");
    settings.GetMaterialProperty(true)->AddPropertyItem7({});
    settings.GetGuJinSheZhi(true)->SetGuJinSheZhi(L"setting");
    settings.GetBiaoGaoSheZhi(true)->AddBiaoGaoNode({}, L"root", {}, nullptr)->AddChildBiaoGaoNode(L"child", {});
    settings.GetMaoGuSheZhiValue(true)->AddMaoGuSheZhiCode(L"F1", L"beam", 1);
    settings.GetBaseMaoGuVal(true)->AddBaseMaoGuVal(1, L"a", L"b", L"c", L"d");
    settings.GetProjectCalcuSetMgr(true)->AddCalcuSetting(CQARNElementFactory::OnCreateProjectCalcuSetting());
    settings.GetDaJieSheZhi(true)->AddDaJieSheZhi(L"1", L"2", L"3", L"name", L"value");
    settings.GetLengthOfCalcu(true)->AddLengthOfFixedRuler(L"level", L"key", L"length");
    settings.GetCalcuQuantityMode(true)->SetQuantityModeText(L"text");
    settings.GetPrivatePropertyCenter(true)->AddProperty({}, new CQARNComplexProperty(L"name"));
    settings.GetCompanyLogo(true)->SetLogoRecordsA({{L"text"}});
}

/// Puts something into every section and manager, and a marker into those that can hold one.
void Fill(IQARNProjectObject& p, std::string& freed) {
    const auto mark = [&](const char* name) { return new Marker(freed, name); };
    const auto describe = [&](auto& element, const char* name) {
        element.SetGeometryPropertyType(EQARNGeometryPropertyType::Linear);
        dynamic_cast<SQARNLinearGeoInfo&>(*element.GetGeometryProperty(true)->GetGeometryInfos(true)).curves[0] =
            mark(name);
    };

    auto* const steel = new SQARNUserSteelRecord;
    steel->Objects1 = {mark("steel")};
    IQARNUserSteelLib* const library = p.GetUserSteelMgr()->OnCreateUserSteelLib();
    library->AddSteelRecord(steel);
    if (!p.GetUserSteelMgr()->AddUserSteelLib(library)) {
        library->FreeMyself();
    }

    const auto drawing = new CQARNCurveElement;
    drawing->SetCurve(mark("drawings "));
    p.GetGeometryElementSection(true)->AddGeometryElements({drawing, NewRich<CQARNDimensionsElement>().release()});
    p.GetSpecialEntitySection(true)
        ->AddSpecialEntity(L"id", L"id", EQARNSpecialEntityType::Curve, 0)
        ->SetCurve(mark("entities "));
    p.GetGraphLibraryMgr(true)->AddEntity(L"id", new CQARNGeometryBlock);
    p.GetGraphLibraryMgr(true)->GetEntities().at(L"id")->SetBlock2dData(mark("blocks "));
    p.GetAxisGridMgr(true)->AddAssistAxisEntity(new CQARNAssistAxisEntity);
    p.GetAxisGridMgr(true)->GetAssistAxisEntities()[0]->SetCurve(mark("grids "));
    p.GetMaterialSection(true)->AddThirdListObject(mark("materials "));
    describe(*p.GetConcreteCompSection(true)
                  ->OnCreateComponent(L"id", Domain::Steel, Type::SteelBeam)
                  ->OnCreateSubComponent(Type::Bolt, L"bolt"),
             "components ");
    describe(*p.GetTemplateCompSection(true)->CreateTemplateComponent(Type::SteelBeam, L"id"), "templates ");

    FillSettings(*p.GetProjectSettingSection(true));
    p.GetFileInfoSection(true)->SetInfoString1(L"info");
    p.GetResultOfCalculationSection(true)->GetCalcuResultDataOfMEP(true)->AddNewResultItem3();
    p.GetProjectEditionMgr(true)->RecordCreatedInfo(1, L"a", L"b", L"c");
    p.GetTopologySection(true)->GetRefOfContact(true)->AddRelation(L"a", L"b");
    p.GetSystemMgr(true)->OnCreateSystemNode(1, L"name");
    p.GetCustomProfileTemplateMgr(true)
        ->AddNewNodeToRoot(L"id", L"name", EQARNProfileTreeNodeType::Profile)
        ->GetCustomProfile(true);
    p.GetCompGroupAndTemplateManager()->OnCreateComponentGroup(L"id");
    p.GetPrivatePropertyCenter()->AddProperty({}, new CQARNComplexProperty(L"name"));
    p.GetQingDanDingEMgrOfComp()->AddValueByQingDanPattern(p.GetQingDanDingEMgrOfComp()->OnCreateQingDanObject(L"id"));
    p.GetCSCategoryMgr(true)->AddCSCategory(p.GetCSCategoryMgr(true)->OnCreateCSCategory());
    p.GetInvalidDataMgr(true)->AddInvalidData(1, L"id");
}

const std::string kReleaseOrder = "templates components materials grids blocks entities drawings steel";

TEST_F(WholeModel, IsReleasedInOrderAndCanBeFilledAgain) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Sections(*project, false), testing::Each(nullptr));
        EXPECT_TRUE(project->GetCompGroupAndTemplateManager()->GetComponentGroups().empty() &&
                    project->GetPrivatePropertyCenter()->GetPropertySets().empty() &&
                    !project->GetQingDanDingEMgrOfComp()->HasQingDanObject());
        std::string freed;
        Fill(*project, freed);
        const auto made = Sections(*project, false);
        EXPECT_THAT(made, testing::Each(testing::NotNull()));
        EXPECT_EQ(Sections(*project, true), made);
        project->ReleaseAllSections();
        EXPECT_EQ(freed, kReleaseOrder);
    }
}

TEST_F(WholeModel, TwoProjectsShareOnlyTheUserSteel) {
    auto second = NewProject();
    TakeLogLines();
    std::string freed[2];
    Fill(*project, freed[0]);
    Fill(*second, freed[1]);
    freed[1].clear();  // its steel library was refused, since the first project's has the same name

    second.reset();
    EXPECT_EQ(freed[0], "steel");
    EXPECT_EQ(freed[1] + "steel", kReleaseOrder);
    EXPECT_TRUE(project->GetConcreteCompSection(false)->IsExistSubComponent(L"bolt"));
    project.reset();
}

}  // namespace
}  // namespace QARN::Test
