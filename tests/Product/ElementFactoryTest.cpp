#include "Support/Host.h"

namespace QARN::Test {
namespace {

using ElementFactory = Host;
using Factory = CQARNElementFactory;

TEST_F(ElementFactory, TheDrawingTypesNeedNoDomain) {
    const std::type_info* const classes[] = {&typeid(CQARNCurveElement), &typeid(CQARNBlockElement),
                                             &typeid(CQARNTextElement),  &typeid(CQARNDimensionsElement),
                                             &typeid(CQARNBlobElement),  &typeid(CQARNTwoDimCombinationElement)};
    int type = 3400;
    for (const std::type_info* const expected : classes) {
        const auto element = Own(Factory::OnCreateEntityElement(L"id", Domain{99}, Type{type}));
        EXPECT_EQ(typeid(*element.get()), *expected);
        EXPECT_EQ(element->GetElementType(), Type{type++});
    }
    EXPECT_FALSE(Factory::OnCreateEntityElement(L"id", Domain{99}, Type::Door) ||
                 Factory::OnCreateEntityElement(L"", Domain::Steel, Type::TextElement));
    EXPECT_TRUE(dynamic_cast<CQARNSteelComponent*>(
        Own(Factory::OnCreateEntityElement(L"id", Domain::Steel, Type::Bolt)).get()));
}

TEST_F(ElementFactory, MakesWhatTheSectionsAccept) {
    EXPECT_FALSE(Factory::OnCreateMaterial(L"") || Factory::OnCreateImageTexture(L""));
    IQARNMaterialSection& materials = *project->GetMaterialSection(true);
    EXPECT_TRUE(materials.AddMaterial(Factory::OnCreateMaterial(L"name")) &&
                materials.AddImageTexture(Factory::OnCreateImageTexture(L"name")));
    materials.SetImageInfoMap({{L"id", Factory::OnCreatePtyImageInfo()}});
    EXPECT_TRUE(project->GetTemplateCompSection(true)->AddTemplateComponent(
        Factory::OnCreateTemplateComponent(L"", Type::None)));

    IQARNProjectSettingSection& settings = *project->GetProjectSettingSection(true);
    settings.SetFloorSetting(Factory::OnCreateProjectFloorSetting());
    settings.GetProjectCalcuSetMgr(true)->AddCalcuSetting(Factory::OnCreateProjectCalcuSetting());
    EXPECT_THAT(settings.GetFloorSetting(false)->GetFloorSettings(), IsEmpty());
    EXPECT_THAT(settings.GetProjectCalcuSetMgr(false)->GetCalcuSettings(), SizeIs(1));
}

}  // namespace
}  // namespace QARN::Test
