/*
 * Keeps materials, image textures, image infos and a third list in `Owning` wrappers, with name
 * flags and material records as plain members beside them. The getters give the containers
 * themselves, so a change made through them acts on the section at once. The containers are not
 * kept in step with each other, except where a method clears or detaches two together.
 */
#pragma once

#include <utility>

#include <QARNModel/Interface/Catalogue/IQARNMaterialSection.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNMaterialSection final : public IQARNMaterialSection {
public:
    // Needs an object made with `new`; pointers and references to the section end with it.
    void FreeMyself() override { delete this; }
    MaterialResource::IQARNMaterial* OnCreateMaterial(const std::wstring& name) const override;
    MaterialResource::IQARNMaterial* OnCreateAndAddMaterial(const std::wstring& name) override;
    bool AddMaterial(MaterialResource::IQARNMaterial* material) override;
    MaterialResource::IQARNImageTexture* OnCreateImageTexture(const std::wstring& name) const override;
    MaterialResource::IQARNImageTexture* OnCreateAndAddImageTexture(const std::wstring& name) override;
    bool AddImageTexture(MaterialResource::IQARNImageTexture* texture) override;
    std::vector<MaterialResource::IQARNMaterial*>& GetMaterials() override { return *m_materials; }
    std::vector<MaterialResource::IQARNImageTexture*>& GetImageTextures() override { return *m_textures; }
    // Copies the list, so later changes to the caller's own do not reach the section.
    void SetNameFlagList1(const std::vector<SQARNNameFlag>& list) override { m_nameFlags1 = list; }
    std::vector<SQARNNameFlag>& GetNameFlagList1() override { return m_nameFlags1; }
    void SetNameFlagList2(const std::vector<SQARNNameFlag>& list) override { m_nameFlags2 = list; }
    std::vector<SQARNNameFlag>& GetNameFlagList2() override { return m_nameFlags2; }
    void ClearMaterials() override;
    void ClearImageTextures() override;
    void SetImageInfoMap(const ImageInfoMap& map) override { *m_imageInfos = map; }
    ImageInfoMap& GetImageInfoMap() override { return *m_imageInfos; }
    void ClearImageInfoMap() override { m_imageInfos.Clear(); }
    // Appends the pointer as it stands, with no test for null or for an object already listed.
    void AddThirdListObject(IQARNThirdListObject* object) override { m_thirdList->push_back(object); }
    std::vector<IQARNThirdListObject*>& GetThirdListObjects() override { return *m_thirdList; }
    // Taken by value and then moved, so a caller that gives up its map pays for no copy.
    void SetMaterialRecordMap(MaterialRecordMap map) override { m_records = std::move(map); }
    MaterialRecordMap& GetMaterialRecordMap() override { return m_records; }
    // Leaves the material records in place, unlike `ClearMaterials`.
    void DetachMaterials() override { m_materials.Detach(); }
    void AddMaterials(const std::vector<MaterialResource::IQARNMaterial*>& materials) override;
    void DetachImageTextures() override;
    void DetachThirdListObjects() override { m_thirdList.Detach(); }
    void AddImageTextures(const std::vector<MaterialResource::IQARNImageTexture*>& textures) override;
    void AddThirdListObjects(const std::vector<IQARNThirdListObject*>& objects) override;

private:
    std::vector<SQARNNameFlag> m_nameFlags1;
    std::vector<SQARNNameFlag> m_nameFlags2;
    MaterialRecordMap m_records;

    // Released from the last to the first.
    Owning<ImageInfoMap> m_imageInfos;
    Owning<std::vector<IQARNThirdListObject*>> m_thirdList;
    Owning<std::vector<MaterialResource::IQARNImageTexture*>> m_textures;
    // Members are destroyed in the reverse order of declaration, so the materials go first, then
    // the textures, the third list and the image infos. The place of a new member among these
    // decides its turn.
    Owning<std::vector<MaterialResource::IQARNMaterial*>> m_materials;
};

}  // namespace QARN::Interface
