#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QARNModel/Ownership.h>
#include <QARNModel/Values.h>

namespace QARN::Product {

/// The grades of concrete (Tong), brick (Zhuan) and mortar (ShaJiang) that a floor uses under one key.
struct SQARNMaterialSetting {
    std::wstring MaterialKey;
    std::wstring TongDengJi;
    bool TongFlag = false;
    std::wstring ZhuanDengJi;
    std::wstring ShaJiangDengJi;
};

using MaterialSettingList = std::vector<SQARNMaterialSetting*>;

/// The values of a floor. LouDi is its bottom, LouDing its top, and BiaoGao an elevation.
struct SQARNFloorValues {
    std::wstring FloorID;
    std::wstring FloorName;
    SQARNTaggedValue FloorHeight;
    std::wstring FloorProperty;
    std::uint32_t FloorNumber = 0;
    SQARNTaggedValue LouDiBiaoGaoOfArchitecture;
    SQARNTaggedValue LouDingBiaoGaoOfArchitecture;
    SQARNTaggedValue LouDiBiaoGaoOfStructure;
    SQARNTaggedValue LouDingBiaoGaoOfStructure;
    SQARNTaggedValue SlabThickness;
    TextTable GraphFileNames;
    SQARNTaggedValue SingleFloorArea;
    std::wstring Remark;
};

/// A floor. It owns its material list and the settings in it.
struct SQARNFloorSetting : SQARNFloorValues, NonCopyable {
    ~SQARNFloorSetting() { Free(MaterialSettings); }

    MaterialSettingList* MaterialSettings = nullptr;  ///< null while the floor has none
};

/// The number of a floor that does not exist.
inline constexpr std::uint32_t kNoFloorNumber = 0xFFFFFFFF;

/// The project's floors in the order they were made, which it owns, and its default material.
///
/// Setting a value of a floor that does not exist appends the floor; setting a grade does not. A getter that finds
/// nothing gives an empty value or null. An empty floor identifier or material key is logged and refused.
class IQARNHandleFloorSetting {
public:
    virtual void FreeMyself() = 0;
    virtual bool SetFloorName(const std::wstring& floorID, const std::wstring& name) = 0;
    virtual const std::wstring& GetFloorNameByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetFloorHeightByFloorID(const std::wstring& floorID, const std::wstring& text, std::uint32_t tag) = 0;
    virtual const SQARNTaggedValue& GetFloorHeigthByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetFloorPropertyByFloorID(const std::wstring& floorID, const std::wstring& text) = 0;
    virtual const std::wstring& GetFloorPropertyByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetFloorNumberByFloorID(const std::wstring& floorID, std::uint32_t number) = 0;

    /// `kNoFloorNumber` when there is no such floor.
    virtual std::uint32_t GetFloorNumberByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetLouDiBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                        std::uint32_t tag) = 0;
    virtual const SQARNTaggedValue& GetLouDiBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetLouDingBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                          std::uint32_t tag) = 0;
    virtual const SQARNTaggedValue& GetLouDingBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetLouDiBiaoGaoOfStructureByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                     std::uint32_t tag) = 0;
    virtual const SQARNTaggedValue& GetLouDiBiaoGaoOfStructureByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetLouDingBiaoGaoOfStructureByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                       std::uint32_t tag) = 0;
    virtual const SQARNTaggedValue& GetLouDingBiaoGaoOfStructureByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetSlabThicknessByFloorID(const std::wstring& floorID, const std::wstring& text,
                                           std::uint32_t tag) = 0;
    virtual const SQARNTaggedValue& GetSlabThichnessByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetGraphFileNameByFloorID(const std::wstring& floorID, int key, const std::wstring& fileName) = 0;
    virtual const std::wstring& GetGraphFileNameByFloorID(const std::wstring& floorID, int key) const = 0;
    virtual const TextTable& GetGraphFileNamesByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetSingleFloorAreaByFloorID(const std::wstring& floorID, const std::wstring& text,
                                             std::uint32_t tag) = 0;
    virtual const SQARNTaggedValue& GetSingleFloorAreaByFloorID(const std::wstring& floorID) const = 0;
    virtual bool SetRemarkByFloorID(const std::wstring& floorID, const std::wstring& text) = 0;
    virtual const std::wstring& GetRemarkByFloorID(const std::wstring& floorID) const = 0;

    /// A grade setter makes the floor's material setting for `key` when it has none.
    virtual bool SetTongDengJiForMaterialSetting(const std::wstring& floorID, const std::wstring& key,
                                                 const std::wstring& grade, bool flag) = 0;
    virtual const std::wstring& GetTongDengJiForMaterialSetting(const std::wstring& floorID,
                                                                const std::wstring& key) const = 0;
    virtual bool SetZhuanDengJiForMaterialSetting(const std::wstring& floorID, const std::wstring& key,
                                                  const std::wstring& grade) = 0;
    virtual const std::wstring& GetZhuanDengJiForMaterialSetting(const std::wstring& floorID,
                                                                 const std::wstring& key) const = 0;
    virtual bool SetShaJiangDengJiForMaterialSetting(const std::wstring& floorID, const std::wstring& key,
                                                     const std::wstring& grade) = 0;
    virtual const std::wstring& GetShaJiangDengJiForMaterialSetting(const std::wstring& floorID,
                                                                    const std::wstring& key) const = 0;

    virtual void SetDefaultMaterialValue1(const std::wstring& text, std::uint32_t tag) = 0;
    virtual SQARNTaggedValue& GetDefaultMaterialValue1() = 0;
    virtual void SetDefaultMaterialValue2(const std::wstring& text, std::uint32_t tag) = 0;
    virtual SQARNTaggedValue& GetDefaultMaterialValue2() = 0;
    virtual void SetDefaultMaterialValue3(const std::wstring& text, std::uint32_t tag) = 0;
    virtual SQARNTaggedValue& GetDefaultMaterialValue3() = 0;
    virtual void SetDefaultMaterialFlag(bool flag) = 0;
    virtual bool GetDefaultMaterialFlag() const = 0;
    virtual void SetDefaultMaterialValue5(const std::wstring& text, std::uint32_t tag) = 0;
    virtual SQARNTaggedValue& GetDefaultMaterialValue5() = 0;
    virtual void SetDefaultMaterialValue4(const std::wstring& text, std::uint32_t tag) = 0;
    virtual SQARNTaggedValue& GetDefaultMaterialValue4() = 0;

    /// New records, which are the caller's until an adder gives true.
    virtual SQARNMaterialSetting* OnCreateMaterialSetting() const = 0;
    virtual SQARNFloorSetting* OnCreateFloorSetting() const = 0;

    /// False when the identifier is taken.
    virtual bool AddFloorSetting(SQARNFloorSetting* floor) = 0;

    /// False when the floor is absent or the setting's key, which may be empty, is taken.
    virtual bool AddMaterialSetting(const std::wstring& floorID, SQARNMaterialSetting* material) = 0;
    virtual SQARNFloorSetting* GetFloorSettingByFloorID(const std::wstring& floorID) const = 0;
    virtual SQARNMaterialSetting* GetMaterial(const std::wstring& floorID, const std::wstring& key) const = 0;
    virtual bool RemoveFloorSettingByID(const std::wstring& floorID) = 0;
    virtual void RemoveAllFloorSettings() = 0;

    /// A floor's material list goes with its last setting.
    virtual bool RemoveMaterial(const std::wstring& floorID, const std::wstring& key) = 0;

    /// False when the floor has no material setting.
    virtual bool RemoveMaterialSetByFloorID(const std::wstring& floorID) = 0;
    virtual std::vector<SQARNFloorSetting*>& GetFloorSettings() = 0;
    virtual MaterialSettingList* GetMatSettingsOfFloor(const std::wstring& floorID) const = 0;

    /// Replaces everything by a deep copy. Null changes nothing.
    virtual void CopyFrom(const IQARNHandleFloorSetting* source) = 0;

    /// The caller owns the copy.
    virtual IQARNHandleFloorSetting* Clone() const = 0;

protected:
    ~IQARNHandleFloorSetting() = default;
};

}  // namespace QARN::Product
