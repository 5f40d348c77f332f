#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Handler = IQARNHandleFloorSetting;

class FloorSetting : public Host {
protected:
    IQARNProjectSettingSection& section = *project->GetProjectSettingSection(true);
    Handler& floors = *section.GetFloorSetting(true);
};

struct ValueField {
    const char* SetterName;
    const char* GetterName;
    bool (Handler::*Set)(const std::wstring&, const std::wstring&, std::uint32_t);
    const SQARNTaggedValue& (Handler::*Get)(const std::wstring&) const;
    SQARNTaggedValue SQARNFloorValues::*Field;
};

const ValueField kValueFields[] = {
    {"SetFloorHeightByFloorID", "GetFloorHeigthByFloorID", &Handler::SetFloorHeightByFloorID,
     &Handler::GetFloorHeigthByFloorID, &SQARNFloorValues::FloorHeight},
    {"SetLouDiBiaoGaoOfArchitectureByFloorID", "GetLouDiBiaoGaoOfArchitectureByFloorID",
     &Handler::SetLouDiBiaoGaoOfArchitectureByFloorID, &Handler::GetLouDiBiaoGaoOfArchitectureByFloorID,
     &SQARNFloorValues::LouDiBiaoGaoOfArchitecture},
    {"SetLouDingBiaoGaoOfArchitectureByFloorID", "GetLouDingBiaoGaoOfArchitectureByFloorID",
     &Handler::SetLouDingBiaoGaoOfArchitectureByFloorID, &Handler::GetLouDingBiaoGaoOfArchitectureByFloorID,
     &SQARNFloorValues::LouDingBiaoGaoOfArchitecture},
    {"SetLouDiBiaoGaoOfStructureByFloorID", "GetLouDiBiaoGaoOfStructureByFloorID",
     &Handler::SetLouDiBiaoGaoOfStructureByFloorID, &Handler::GetLouDiBiaoGaoOfStructureByFloorID,
     &SQARNFloorValues::LouDiBiaoGaoOfStructure},
    {"SetLouDingBiaoGaoOfStructureByFloorID", "GetLouDingBiaoGaoOfStructureByFloorID",
     &Handler::SetLouDingBiaoGaoOfStructureByFloorID, &Handler::GetLouDingBiaoGaoOfStructureByFloorID,
     &SQARNFloorValues::LouDingBiaoGaoOfStructure},
    {"SetSlabThicknessByFloorID", "GetSlabThichnessByFloorID", &Handler::SetSlabThicknessByFloorID,
     &Handler::GetSlabThichnessByFloorID, &SQARNFloorValues::SlabThickness},
    {"SetSingleFloorAreaByFloorID", "GetSingleFloorAreaByFloorID", &Handler::SetSingleFloorAreaByFloorID,
     &Handler::GetSingleFloorAreaByFloorID, &SQARNFloorValues::SingleFloorArea},
};

TEST_F(FloorSetting, EveryFieldKeepsItsOwnValueInAClone) {
    std::uint32_t tag = 0;
    for (const ValueField& field : kValueFields) {
        EXPECT_TRUE((floors.*field.Set)(L"F", L"text", ++tag));
    }
    floors.SetFloorName(L"F", L"name");
    floors.SetFloorPropertyByFloorID(L"F", L"property");
    floors.SetRemarkByFloorID(L"F", L"remark");
    floors.SetFloorNumberByFloorID(L"F", 7);
    floors.SetGraphFileNameByFloorID(L"F", -1, L"old");
    floors.SetGraphFileNameByFloorID(L"F", -1, L"plan");
    floors.SetTongDengJiForMaterialSetting(L"F", L"wall", L"C30", true);
    floors.SetZhuanDengJiForMaterialSetting(L"F", L"wall", L"MU10");
    floors.SetShaJiangDengJiForMaterialSetting(L"F", L"wall", L"M5");
    for (const auto set :
         {&Handler::SetDefaultMaterialValue1, &Handler::SetDefaultMaterialValue2, &Handler::SetDefaultMaterialValue3,
          &Handler::SetDefaultMaterialValue4, &Handler::SetDefaultMaterialValue5}) {
        (floors.*set)(L"default", ++tag);
    }
    floors.SetDefaultMaterialFlag(true);
    floors.GetFloorSettings().push_back(nullptr);
    floors.CopyFrom(&floors);
    floors.CopyFrom(nullptr);

    section.SetFloorSetting(floors.Clone());
    Handler& clone = *section.GetFloorSetting(false);
    tag = 0;
    for (const ValueField& field : kValueFields) {
        EXPECT_EQ((clone.*field.Get)(L"F"), (SQARNTaggedValue{L"text", ++tag}));
        EXPECT_EQ((clone.GetFloorSettingByFloorID(L"F")->*field.Field).Tag, tag);
    }
    for (const auto get :
         {&Handler::GetDefaultMaterialValue1, &Handler::GetDefaultMaterialValue2, &Handler::GetDefaultMaterialValue3,
          &Handler::GetDefaultMaterialValue4, &Handler::GetDefaultMaterialValue5}) {
        EXPECT_EQ((clone.*get)(), (SQARNTaggedValue{L"default", ++tag}));
    }
    EXPECT_THAT((Texts{clone.GetFloorNameByFloorID(L"F"), clone.GetFloorPropertyByFloorID(L"F"),
                       clone.GetRemarkByFloorID(L"F"), clone.GetGraphFileNameByFloorID(L"F", -1),
                       clone.GetGraphFileNameByFloorID(L"F", 0), clone.GetTongDengJiForMaterialSetting(L"F", L"wall"),
                       clone.GetZhuanDengJiForMaterialSetting(L"F", L"wall"),
                       clone.GetShaJiangDengJiForMaterialSetting(L"F", L"wall")}),
                ElementsAre(L"name", L"property", L"remark", L"plan", L"", L"C30", L"MU10", L"M5"));
    EXPECT_THAT(*clone.GetMatSettingsOfFloor(L"F"),
                ElementsAre(Pointee(FieldsAre(L"wall", L"C30", true, L"MU10", L"M5"))));
    EXPECT_EQ(std::tuple(clone.GetFloorNumberByFloorID(L"F"), clone.GetDefaultMaterialFlag()), std::tuple(7u, true));
}

TEST_F(FloorSetting, FloorsKeepTheOrderTheyWereMadeIn) {
    floors.SetRemarkByFloorID(L"c", L"");
    floors.SetRemarkByFloorID(L"b", L"");
    auto record = Own(floors.OnCreateFloorSetting());
    record->FloorID = L"c";
    EXPECT_FALSE(floors.AddFloorSetting(record.get()));
    record->FloorID = L"a";
    EXPECT_TRUE(floors.AddFloorSetting(record.release()));
    EXPECT_TRUE(floors.RemoveFloorSettingByID(floors.GetFloorSettings()[1]->FloorID));
    EXPECT_THAT(floors.GetFloorSettings(),
                ElementsAre(floors.GetFloorSettingByFloorID(L"c"), floors.GetFloorSettingByFloorID(L"a")));
    EXPECT_EQ(floors.GetFloorNumberByFloorID(L"c"), 0u);
    EXPECT_EQ(floors.GetFloorNumberByFloorID(L"b"), 0xFFFFFFFF);
    EXPECT_EQ(floors.GetFloorHeigthByFloorID(L"b"), (SQARNTaggedValue{L"", 23}));
}

TEST_F(FloorSetting, AMaterialListExistsOnlyWhileItHasSettings) {
    EXPECT_FALSE(floors.SetZhuanDengJiForMaterialSetting(L"F", L"wall", L"MU10"));
    EXPECT_THAT(floors.GetFloorSettings(), IsEmpty());
    floors.SetFloorName(L"F", L"name");
    floors.SetZhuanDengJiForMaterialSetting(L"F", L"wall", L"MU10");
    EXPECT_TRUE(floors.RemoveMaterial(L"F", floors.GetMaterial(L"F", L"wall")->MaterialKey));
    EXPECT_EQ(floors.GetMatSettingsOfFloor(L"F"), nullptr);
    EXPECT_FALSE(floors.RemoveMaterialSetByFloorID(L"F"));

    EXPECT_TRUE(floors.AddMaterialSetting(L"F", floors.OnCreateMaterialSetting()));
    const auto refused = Own(floors.OnCreateMaterialSetting());
    EXPECT_FALSE(floors.AddMaterialSetting(L"F", refused.get()) || floors.AddMaterialSetting(L"absent", refused.get()));
    EXPECT_TRUE(floors.RemoveMaterialSetByFloorID(L"F"));
    EXPECT_EQ(floors.GetMatSettingsOfFloor(L"F"), nullptr);
    EXPECT_EQ(floors.GetFloorNameByFloorID(L"F"), L"name");
}

TEST_F(FloorSetting, TheSectionKeepsAndDetachesIt) {
    section.SetFloorSetting(&floors);
    const auto detached = Own(section.GetFloorSetting(false));
    section.DetachFloorSetting();
    EXPECT_EQ(section.GetFloorSetting(false), nullptr);
    project.reset();
    EXPECT_TRUE(detached->SetFloorName(L"F", L"still alive"));
}

TEST_F(FloorSetting, Refusals) {
    const auto nameless = Own(floors.OnCreateFloorSetting());
    const auto material = Own(floors.OnCreateMaterialSetting());
    std::vector<Refusal> refusals = {
        {"SetFloorName", kEmptyID, [&] { return !floors.SetFloorName(L"", L""); }},
        {"GetFloorNameByFloorID", kEmptyID, [&] { return floors.GetFloorNameByFloorID(L"").empty(); }},
        {"SetFloorPropertyByFloorID", kEmptyID, [&] { return !floors.SetFloorPropertyByFloorID(L"", L""); }},
        {"GetFloorPropertyByFloorID", kEmptyID, [&] { return floors.GetFloorPropertyByFloorID(L"").empty(); }},
        {"SetFloorNumberByFloorID", kEmptyID, [&] { return !floors.SetFloorNumberByFloorID(L"", 0); }},
        {"GetFloorNumberByFloorID", kEmptyID, [&] { return floors.GetFloorNumberByFloorID(L"") == kNoFloorNumber; }},
        {"SetGraphFileNameByFloorID", kEmptyID, [&] { return !floors.SetGraphFileNameByFloorID(L"", 0, L""); }},
        {"GetGraphFileNameByFloorID", kEmptyID, [&] { return floors.GetGraphFileNameByFloorID(L"", 0).empty(); }},
        {"GetGraphFileNamesByFloorID", kEmptyID, [&] { return floors.GetGraphFileNamesByFloorID(L"").empty(); }},
        {"SetRemarkByFloorID", kEmptyID, [&] { return !floors.SetRemarkByFloorID(L"", L""); }},
        {"GetRemarkByFloorID", kEmptyID, [&] { return floors.GetRemarkByFloorID(L"").empty(); }},
        {"SetTongDengJiForMaterialSetting", kEmptyID,
         [&] { return !floors.SetTongDengJiForMaterialSetting(L"F", L"", L"", true); }},
        {"GetTongDengJiForMaterialSetting", kInvalid,
         [&] { return floors.GetTongDengJiForMaterialSetting(L"", L"key").empty(); }},
        {"SetZhuanDengJiForMaterialSetting", kInvalid,
         [&] { return !floors.SetZhuanDengJiForMaterialSetting(L"F", L"", L""); }},
        {"GetZhuanDengJiForMaterialSetting", kInvalid,
         [&] { return floors.GetZhuanDengJiForMaterialSetting(L"F", L"").empty(); }},
        {"SetShaJiangDengJiForMaterialSetting", kInvalid,
         [&] { return !floors.SetShaJiangDengJiForMaterialSetting(L"", L"key", L""); }},
        {"GetShaJiangDengJiForMaterialSetting", kInvalid,
         [&] { return floors.GetShaJiangDengJiForMaterialSetting(L"", L"").empty(); }},
        {"AddFloorSetting", kInvalid, [&] { return !floors.AddFloorSetting(nullptr); }},
        {"AddFloorSetting", kInvalid, [&] { return !floors.AddFloorSetting(nameless.get()); }},
        {"AddMaterialSetting", kInvalid, [&] { return !floors.AddMaterialSetting(L"", material.get()); }},
        {"AddMaterialSetting", kInvalid, [&] { return !floors.AddMaterialSetting(L"F", nullptr); }},
        {"GetFloorSettingByFloorID", kEmptyID, [&] { return !floors.GetFloorSettingByFloorID(L""); }},
        {"GetMaterial", kInvalid, [&] { return !floors.GetMaterial(L"F", L""); }},
        {"RemoveFloorSettingByID", kEmptyID, [&] { return !floors.RemoveFloorSettingByID(L""); }},
        {"RemoveMaterial", kInvalid, [&] { return !floors.RemoveMaterial(L"", L"key"); }},
        {"RemoveMaterial", kSilent, [&] { return !floors.RemoveMaterial(L"absent", L"key"); }},
        {"RemoveMaterialSetByFloorID", kEmptyID, [&] { return !floors.RemoveMaterialSetByFloorID(L""); }},
        {"GetMatSettingsOfFloor", kEmptyID, [&] { return !floors.GetMatSettingsOfFloor(L""); }},
    };
    for (const ValueField& field : kValueFields) {
        refusals.push_back({field.SetterName, kEmptyID, [&] { return !(floors.*field.Set)(L"", L"", 0); }});
        refusals.push_back({field.GetterName, kEmptyID, [&] { return (floors.*field.Get)(L"").Tag == 23; }});
    }
    ExpectRefusals("QARNHandleFloorSetting", refusals);
    EXPECT_THAT(floors.GetFloorSettings(), IsEmpty());
}

}  // namespace
}  // namespace QARN::Test
