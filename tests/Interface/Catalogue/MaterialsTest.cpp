/*
 * Checks what clones of materials and textures carry, how the section treats empty names and
 * nulls, and which of its lists empty together. Clones, and objects created without being added,
 * belong to the test and sit in Own. The last test also wraps objects that the section holds, so
 * it detaches them before it clears anything.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Materials : public Host {
protected:
    struct Third final : IQARNThirdListObject {
        // Counts instead of deleting, because the test keeps the object on its stack.
        void FreeMyself() override { ++Freed; }
        int Freed = 0;
    };

    IQARNMaterialSection& section = *project->GetMaterialSection(true);
};

TEST_F(Materials, ACloneHasEverythingButTheName) {
    auto material = Own(section.OnCreateMaterial(L"concrete"));
    material->SetProperty(1, L"C30");
    // The empty text does not replace C30, as the table checked below shows.
    material->SetProperty(1, L"");
    // The null is not stored, so index 0 below is the map from NewPropertyMap.
    material->AddPropertyMap(nullptr);
    material->AddPropertyMap(material->NewPropertyMap());
    material->GetPropertyMaps()[0]->emplace(2, L"listed");
    IQARNAppearance* look = material->GetAppearance();
    look->SetColor1(true, {1, 1, 1}, L"text");
    look->SetColor2(20, {2, 2, 2});
    look->SetColor3(30, {3, 3, 3});
    ExpectSeparateTexts(*look->GetImageInfo(), std::pair(&IQARNImageInfo::SetText1, &IQARNImageInfo::GetText1),
                        std::pair(&IQARNImageInfo::SetText2, &IQARNImageInfo::GetText2));
    look->GetImageInfo()->SetFlag(true);
    look->GetImageInfo()->SetValue(40);

    // Clone runs before reset frees the original, so the checks read the copy after its source is
    // gone. The pointer in look is dead from here until it is fetched again.
    material.reset(material->Clone());
    // Property 2 stands just in the listed map, where GetProperty does not look.
    EXPECT_EQ(material->GetName() + material->GetProperty(2), L"");
    EXPECT_EQ(*material->GetPropertyMap(), (TextTable{{1, L"C30"}}));
    EXPECT_THAT(material->GetPropertyMaps(), ElementsAre(Pointee(TextTable{{2, L"listed"}})));
    bool flag = false;
    std::wstring text;
    std::uint32_t values[2] = {};
    SQARNColor colors[3];
    look = material->GetAppearance();
    look->GetColor1(flag, colors[0], text);
    look->GetColor2(values[0], colors[1]);
    look->GetColor3(values[1], colors[2]);
    EXPECT_EQ(std::tuple(flag, text, values[0], values[1]), std::tuple(true, L"text", 20u, 30u));
    EXPECT_THAT(colors, ElementsAre(SQARNColor{1, 1, 1}, SQARNColor{2, 2, 2}, SQARNColor{3, 3, 3}));
    // Reads a clone of the cloned info, so the values must survive two copies. ExpectSeparateTexts
    // left 0 and 1, one for each pair in order.
    const auto info = Own(look->GetImageInfo()->Clone());
    EXPECT_EQ(std::tuple(info->GetText1(), info->GetText2(), info->GetFlag(), info->GetValue()),
              std::tuple(L"0", L"1", true, 40u));
}

TEST_F(Materials, ATextureCloneKeepsItsName) {
    IQARNImageTexture& texture = *section.OnCreateAndAddImageTexture(L"brick");
    ExpectSeparateTexts(texture, std::pair(&IQARNImageTexture::SetText2, &IQARNImageTexture::GetText2),
                        std::pair(&IQARNImageTexture::SetText3, &IQARNImageTexture::GetText3),
                        std::pair(&IQARNImageTexture::SetText4, &IQARNImageTexture::GetText4));
    texture.SetColor({1, 2, 3});
    const auto clone = Own(texture.Clone());
    SQARNColor color;
    clone->GetColor(color);
    // Unlike a material's clone, this one has the name. Text4 was the third pair, hence its 2.
    EXPECT_EQ(std::tuple(clone->GetName(), clone->GetText4(), color), std::tuple(L"brick", L"2", SQARNColor{1, 2, 3}));
}

TEST_F(Materials, OnlyBulkAddersStoreNull) {
    // Each call must give null or false, since one success would end the chain and fail the check.
    EXPECT_FALSE(section.OnCreateMaterial(L"") || section.OnCreateAndAddMaterial(L"") || section.AddMaterial(nullptr));
    EXPECT_FALSE(section.OnCreateImageTexture(L"") || section.OnCreateAndAddImageTexture(L"") ||
                 section.AddImageTexture(nullptr));
    section.AddMaterials({nullptr, section.OnCreateMaterial(L"name")});
    section.AddImageTextures({nullptr, section.OnCreateImageTexture(L"name")});
    section.AddThirdListObjects({nullptr, nullptr});
    // Adding a list to itself must leave 2 entries, not 4. The two equal nulls above both count.
    section.AddMaterials(section.GetMaterials());
    section.AddImageTextures(section.GetImageTextures());
    section.AddThirdListObjects(section.GetThirdListObjects());
    EXPECT_EQ(std::tuple(section.GetMaterials().size(), section.GetImageTextures().size(),
                         section.GetThirdListObjects().size()),
              std::tuple(2u, 2u, 2u));
}

TEST_F(Materials, ClearingAndDetachingPairTheListsDifferently) {
    Third third;
    const auto material = Own(section.OnCreateAndAddMaterial(L"name"));
    const auto texture = Own(section.OnCreateAndAddImageTexture(L"name"));
    const auto info = Own(material->GetAppearance()->GetImageInfo()->Clone());
    section.AddThirdListObject(&third);
    section.SetImageInfoMap({{L"id", info.get()}});
    section.SetImageInfoMap(section.GetImageInfoMap());
    section.SetMaterialRecordMap({{L"id", {}}});
    const auto sizes = [&] {
        return std::vector{section.GetMaterials().size(), section.GetMaterialRecordMap().size(),
                           section.GetImageTextures().size(), section.GetThirdListObjects().size(),
                           section.GetImageInfoMap().size()};
    };
    EXPECT_THAT(sizes(), ElementsAre(1, 1, 1, 1, 1));
    section.DetachMaterials();
    section.DetachImageTextures();
    // Detaching empties the image info map too, but leaves the record map and the third list
    // alone.
    EXPECT_THAT(sizes(), ElementsAre(0, 1, 0, 1, 0));

    // Clones go in this time, as the originals are the test's again.
    section.AddMaterial(material->Clone());
    section.AddImageTexture(texture->Clone());
    section.GetImageInfoMap()[L"id"] = info->Clone();
    section.ClearMaterials();
    section.ClearImageTextures();
    // Clearing does the reverse: the record map and the third list are emptied, and the image info
    // map keeps its entry.
    EXPECT_THAT(sizes(), ElementsAre(0, 0, 0, 0, 1));
    section.AddThirdListObject(&third);
    section.DetachThirdListObjects();
    // The project ends here, while third still exists, so that the count can be read. Its 1 comes
    // from the clearing above; the second add was detached and frees nothing.
    project.reset();
    EXPECT_EQ(third.Freed, 1);
}

}  // namespace
}  // namespace QARN::Test
