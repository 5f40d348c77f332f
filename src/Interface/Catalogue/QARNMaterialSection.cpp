/*
 * Creates materials and image textures, and fills, clears and detaches the section's lists of
 * them. Creating and adding are separate steps, which the combined methods run one after the
 * other. Some calls act on two containers at once, and the pairs differ between clearing and
 * detaching, so check both when a container is added.
 */
#include "Interface/Catalogue/QARNMaterialSection.h"

#include "Resource/Material/QARNImageTexture.h"
#include "Resource/Material/QARNMaterial.h"
#include "Support/Containers.h"

namespace QARN::Interface {

MaterialResource::IQARNMaterial* CQARNMaterialSection::OnCreateMaterial(const std::wstring& name) const {
    return name.empty() ? nullptr : new MaterialResource::CQARNMaterial(name);
}

MaterialResource::IQARNMaterial* CQARNMaterialSection::OnCreateAndAddMaterial(const std::wstring& name) {
    auto* const material = OnCreateMaterial(name);
    // An empty name has given null, which is passed on here and returned to the caller.
    AddMaterial(material);
    return material;
}

bool CQARNMaterialSection::AddMaterial(MaterialResource::IQARNMaterial* material) {
    return AppendIfAny(*m_materials, material);
}

MaterialResource::IQARNImageTexture* CQARNMaterialSection::OnCreateImageTexture(const std::wstring& name) const {
    return name.empty() ? nullptr : new MaterialResource::CQARNImageTexture(name);
}

MaterialResource::IQARNImageTexture* CQARNMaterialSection::OnCreateAndAddImageTexture(const std::wstring& name) {
    auto* const texture = OnCreateImageTexture(name);
    AddImageTexture(texture);
    return texture;
}

bool CQARNMaterialSection::AddImageTexture(MaterialResource::IQARNImageTexture* texture) {
    return AppendIfAny(*m_textures, texture);
}

void CQARNMaterialSection::ClearMaterials() {
    m_materials.Clear();
    // The records go along with the materials here, but stay when the materials are only detached.
    m_records.clear();
}

void CQARNMaterialSection::ClearImageTextures() {
    m_textures.Clear();
    // The image infos stay; `ClearImageInfoMap` empties those.
    m_thirdList.Clear();
}

void CQARNMaterialSection::AddMaterials(const std::vector<MaterialResource::IQARNMaterial*>& materials) {
    AppendAll(*m_materials, materials);
}

void CQARNMaterialSection::DetachImageTextures() {
    m_textures.Detach();
    // Here the image infos go with the textures, and the third list stays until
    // `DetachThirdListObjects`.
    m_imageInfos.Detach();
}

void CQARNMaterialSection::AddImageTextures(const std::vector<MaterialResource::IQARNImageTexture*>& textures) {
    AppendAll(*m_textures, textures);
}

void CQARNMaterialSection::AddThirdListObjects(const std::vector<IQARNThirdListObject*>& objects) {
    AppendAll(*m_thirdList, objects);
}

}  // namespace QARN::Interface
