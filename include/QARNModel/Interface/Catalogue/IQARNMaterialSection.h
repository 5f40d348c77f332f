#pragma once

#include <map>
#include <string>
#include <vector>

#include <QARNModel/Resource/Material/IQARNImageInfo.h>
#include <QARNModel/Resource/Material/IQARNImageTexture.h>
#include <QARNModel/Resource/Material/IQARNMaterial.h>

namespace QARN::Interface {

/// What the material section's third list holds: objects of the host's own classes.
class IQARNThirdListObject {
public:
    virtual void FreeMyself() = 0;

protected:
    ~IQARNThirdListObject() = default;
};

struct SQARNNameFlag {
    std::wstring Name{};
    bool Flag = false;
};

struct SQARNNameFlagText {
    std::wstring Name{};
    bool Flag = false;
    std::wstring Text{};
};

struct SQARNMaterialRecord {
    std::wstring Text{};
    std::map<std::wstring, std::vector<SQARNNameFlagText>> Lists{};
};

using ImageInfoMap = std::map<std::wstring, MaterialResource::IQARNImageInfo*>;
using MaterialRecordMap = std::map<std::wstring, SQARNMaterialRecord>;

/// The project's materials, textures and image infos. The section owns every object in its containers, whoever put it
/// there, and skips nulls. Adding takes an object, clearing frees, and detaching hands back. Nothing here logs.
class IQARNMaterialSection {
public:
    virtual void FreeMyself() = 0;

    /// The creators give null for an empty name, and the adders false for null. Without "AndAdd" the caller owns the
    /// result.
    virtual MaterialResource::IQARNMaterial* OnCreateMaterial(const std::wstring& name) const = 0;
    virtual MaterialResource::IQARNMaterial* OnCreateAndAddMaterial(const std::wstring& name) = 0;
    virtual bool AddMaterial(MaterialResource::IQARNMaterial* material) = 0;
    virtual MaterialResource::IQARNImageTexture* OnCreateImageTexture(const std::wstring& name) const = 0;
    virtual MaterialResource::IQARNImageTexture* OnCreateAndAddImageTexture(const std::wstring& name) = 0;
    virtual bool AddImageTexture(MaterialResource::IQARNImageTexture* texture) = 0;

    virtual std::vector<MaterialResource::IQARNMaterial*>& GetMaterials() = 0;
    virtual std::vector<MaterialResource::IQARNImageTexture*>& GetImageTextures() = 0;
    virtual void SetNameFlagList1(const std::vector<SQARNNameFlag>& list) = 0;
    virtual std::vector<SQARNNameFlag>& GetNameFlagList1() = 0;
    virtual void SetNameFlagList2(const std::vector<SQARNNameFlag>& list) = 0;
    virtual std::vector<SQARNNameFlag>& GetNameFlagList2() = 0;

    /// Also empties the material record map.
    virtual void ClearMaterials() = 0;

    /// Also frees the third list.
    virtual void ClearImageTextures() = 0;

    /// Takes the image infos; those held before are not freed.
    virtual void SetImageInfoMap(const ImageInfoMap& map) = 0;
    virtual ImageInfoMap& GetImageInfoMap() = 0;
    virtual void ClearImageInfoMap() = 0;
    virtual void AddThirdListObject(IQARNThirdListObject* object) = 0;
    virtual std::vector<IQARNThirdListObject*>& GetThirdListObjects() = 0;
    virtual void SetMaterialRecordMap(MaterialRecordMap map) = 0;
    virtual MaterialRecordMap& GetMaterialRecordMap() = 0;
    virtual void DetachMaterials() = 0;
    virtual void AddMaterials(const std::vector<MaterialResource::IQARNMaterial*>& materials) = 0;

    /// Also detaches the image infos.
    virtual void DetachImageTextures() = 0;
    virtual void DetachThirdListObjects() = 0;
    virtual void AddImageTextures(const std::vector<MaterialResource::IQARNImageTexture*>& textures) = 0;
    virtual void AddThirdListObjects(const std::vector<IQARNThirdListObject*>& objects) = 0;
    virtual ~IQARNMaterialSection() = default;
};

}  // namespace QARN::Interface
