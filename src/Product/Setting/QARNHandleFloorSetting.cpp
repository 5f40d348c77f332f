/*
 * Keeps a list of floors, each with its own values and an optional list of material settings,
 * found by string identifiers. Floor setters go through SetField or FindOrAppendFloor and so add a
 * floor that does not exist yet. Grade setters go through SetGrade, which needs the floor to exist
 * but adds the material. Getters look up with FindFloor or FindMaterial, where null means no match
 * or a refused argument. Removing the last material also drops the floor's list, and the next
 * material added makes a new one through MaterialsOf.
 */
#include "Product/Setting/QARNHandleFloorSetting.h"

#include <utility>

#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::Product {
namespace {

/// Makes the list when the floor has none.
MaterialSettingList& MaterialsOf(SQARNFloorSetting& floor) {
    // The new list is stored in the floor at once, so call this only when a material is about to
    // be added; code that just reads leaves the pointer null.
    if (!floor.MaterialSettings) {
        floor.MaterialSettings = new MaterialSettingList;
    }
    return *floor.MaterialSettings;
}

Owned<SQARNFloorSetting> CopyOfFloor(const SQARNFloorSetting* floor) {
    if (!floor) {
        return nullptr;
    }
    auto copy = MakeOwned<SQARNFloorSetting>();
    // Assigns only the SQARNFloorValues part. Copying the whole floor would also copy the
    // MaterialSettings pointer, and both floors would then point to one list.
    static_cast<SQARNFloorValues&>(*copy) = *floor;
    if (floor->MaterialSettings) {
        AssignCopies(MaterialsOf(*copy), *floor->MaterialSettings);
    }
    return copy;
}

}  // namespace

// SetField adds a floor for an unknown identifier, so false means only that the identifier was
// empty. The same holds for the other floor setters built on it.
bool CQARNHandleFloorSetting::SetFloorName(const std::wstring& floorID, const std::wstring& name) {
    return SetField(floorID, &SQARNFloorValues::FloorName, name);
}

// For a known floor the reference points into the stored object, so it must not be kept past the
// floor's removal, RemoveAllFloorSettings or CopyFrom.
const std::wstring& CQARNHandleFloorSetting::GetFloorNameByFloorID(const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::FloorName);
}

bool CQARNHandleFloorSetting::SetFloorHeightByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                      std::uint32_t tag) {
    // The braces build the tagged value in the order text, tag. T comes from the member pointer
    // alone, as a braced list has no type to deduce from.
    return SetField(floorID, &SQARNFloorValues::FloorHeight, {text, tag});
}

const SQARNTaggedValue& CQARNHandleFloorSetting::GetFloorHeigthByFloorID(const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::FloorHeight);
}

bool CQARNHandleFloorSetting::SetFloorPropertyByFloorID(const std::wstring& floorID, const std::wstring& text) {
    return SetField(floorID, &SQARNFloorValues::FloorProperty, text);
}

const std::wstring& CQARNHandleFloorSetting::GetFloorPropertyByFloorID(const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::FloorProperty);
}

bool CQARNHandleFloorSetting::SetFloorNumberByFloorID(const std::wstring& floorID, std::uint32_t number) {
    return SetField(floorID, &SQARNFloorValues::FloorNumber, number);
}

std::uint32_t CQARNHandleFloorSetting::GetFloorNumberByFloorID(const std::wstring& floorID) const {
    const SQARNFloorSetting* const floor = FindFloor(floorID);
    // This returns a plain number, so a missing floor is reported by a special value,
    // kNoFloorNumber.
    return floor ? floor->FloorNumber : kNoFloorNumber;
}

bool CQARNHandleFloorSetting::SetLouDiBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID,
                                                                     const std::wstring& text, std::uint32_t tag) {
    return SetField(floorID, &SQARNFloorValues::LouDiBiaoGaoOfArchitecture, {text, tag});
}

const SQARNTaggedValue& CQARNHandleFloorSetting::GetLouDiBiaoGaoOfArchitectureByFloorID(
    const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::LouDiBiaoGaoOfArchitecture);
}

bool CQARNHandleFloorSetting::SetLouDingBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID,
                                                                       const std::wstring& text, std::uint32_t tag) {
    return SetField(floorID, &SQARNFloorValues::LouDingBiaoGaoOfArchitecture, {text, tag});
}

const SQARNTaggedValue& CQARNHandleFloorSetting::GetLouDingBiaoGaoOfArchitectureByFloorID(
    const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::LouDingBiaoGaoOfArchitecture);
}

bool CQARNHandleFloorSetting::SetLouDiBiaoGaoOfStructureByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                                  std::uint32_t tag) {
    return SetField(floorID, &SQARNFloorValues::LouDiBiaoGaoOfStructure, {text, tag});
}

const SQARNTaggedValue& CQARNHandleFloorSetting::GetLouDiBiaoGaoOfStructureByFloorID(
    const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::LouDiBiaoGaoOfStructure);
}

bool CQARNHandleFloorSetting::SetLouDingBiaoGaoOfStructureByFloorID(const std::wstring& floorID,
                                                                    const std::wstring& text, std::uint32_t tag) {
    return SetField(floorID, &SQARNFloorValues::LouDingBiaoGaoOfStructure, {text, tag});
}

const SQARNTaggedValue& CQARNHandleFloorSetting::GetLouDingBiaoGaoOfStructureByFloorID(
    const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::LouDingBiaoGaoOfStructure);
}

bool CQARNHandleFloorSetting::SetSlabThicknessByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                        std::uint32_t tag) {
    return SetField(floorID, &SQARNFloorValues::SlabThickness, {text, tag});
}

const SQARNTaggedValue& CQARNHandleFloorSetting::GetSlabThichnessByFloorID(const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::SlabThickness);
}

// Changes one entry of the floor's table rather than the whole field, which is why it does not use
// SetField. A missing floor is added, and a taken key gets the new name: setting key 1 to A and
// then to B leaves only B.
bool CQARNHandleFloorSetting::SetGraphFileNameByFloorID(const std::wstring& floorID, int key,
                                                        const std::wstring& fileName) {
    SQARNFloorSetting* const floor = FindOrAppendFloor(floorID);
    if (floor) {
        floor->GraphFileNames.insert_or_assign(key, fileName);
    }
    return floor != nullptr;
}

const std::wstring& CQARNHandleFloorSetting::GetGraphFileNameByFloorID(const std::wstring& floorID, int key) const {
    return OrEmpty(Find(FieldOf(FindFloor(floorID), &SQARNFloorValues::GraphFileNames), key));
}

const TextTable& CQARNHandleFloorSetting::GetGraphFileNamesByFloorID(const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::GraphFileNames);
}

bool CQARNHandleFloorSetting::SetSingleFloorAreaByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                          std::uint32_t tag) {
    return SetField(floorID, &SQARNFloorValues::SingleFloorArea, {text, tag});
}

const SQARNTaggedValue& CQARNHandleFloorSetting::GetSingleFloorAreaByFloorID(const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::SingleFloorArea);
}

bool CQARNHandleFloorSetting::SetRemarkByFloorID(const std::wstring& floorID, const std::wstring& text) {
    return SetField(floorID, &SQARNFloorValues::Remark, text);
}

const std::wstring& CQARNHandleFloorSetting::GetRemarkByFloorID(const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorValues::Remark);
}

// Sets the grade and the flag together. The floor must exist already, whereas the material is
// added if the key is new. False means an empty floorID or key, or an unknown floor, and then the
// flag is not written either.
bool CQARNHandleFloorSetting::SetTongDengJiForMaterialSetting(const std::wstring& floorID, const std::wstring& key,
                                                              const std::wstring& grade, bool flag) {
    SQARNMaterialSetting* const material =
        SetGrade(floorID, key, &SQARNMaterialSetting::TongDengJi, grade, Refusal::EmptyID);
    if (material) {
        material->TongFlag = flag;
    }
    return material != nullptr;
}

const std::wstring& CQARNHandleFloorSetting::GetTongDengJiForMaterialSetting(const std::wstring& floorID,
                                                                             const std::wstring& key) const {
    return FieldOf(FindMaterial(floorID, key), &SQARNMaterialSetting::TongDengJi);
}

bool CQARNHandleFloorSetting::SetZhuanDengJiForMaterialSetting(const std::wstring& floorID, const std::wstring& key,
                                                               const std::wstring& grade) {
    return SetGrade(floorID, key, &SQARNMaterialSetting::ZhuanDengJi, grade, Refusal::Invalid) != nullptr;
}

const std::wstring& CQARNHandleFloorSetting::GetZhuanDengJiForMaterialSetting(const std::wstring& floorID,
                                                                              const std::wstring& key) const {
    return FieldOf(FindMaterial(floorID, key), &SQARNMaterialSetting::ZhuanDengJi);
}

bool CQARNHandleFloorSetting::SetShaJiangDengJiForMaterialSetting(const std::wstring& floorID, const std::wstring& key,
                                                                  const std::wstring& grade) {
    return SetGrade(floorID, key, &SQARNMaterialSetting::ShaJiangDengJi, grade, Refusal::Invalid) != nullptr;
}

const std::wstring& CQARNHandleFloorSetting::GetShaJiangDengJiForMaterialSetting(const std::wstring& floorID,
                                                                                 const std::wstring& key) const {
    return FieldOf(FindMaterial(floorID, key), &SQARNMaterialSetting::ShaJiangDengJi);
}

// Puts the caller's object itself in the list, not a copy. An object refused by the check below
// has not been touched and stays with the caller.
bool CQARNHandleFloorSetting::AddFloorSetting(SQARNFloorSetting* floor) {
    if (!floor || floor->FloorID.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    return AppendUnlessKeyTaken(*m_floors, floor, &SQARNFloorValues::FloorID);
}

bool CQARNHandleFloorSetting::AddMaterialSetting(const std::wstring& floorID, SQARNMaterialSetting* material) {
    if (floorID.empty() || !material) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    // Unlike the floor setters, this does not add a missing floor: the result is then false, and
    // FindFloor logs nothing because the identifier is not empty.
    SQARNFloorSetting* const floor = FindFloor(floorID);
    return floor && AppendUnlessKeyTaken(MaterialsOf(*floor), material, &SQARNMaterialSetting::MaterialKey);
}

SQARNFloorSetting* CQARNHandleFloorSetting::GetFloorSettingByFloorID(const std::wstring& floorID) const {
    return FindFloor(floorID);
}

SQARNMaterialSetting* CQARNHandleFloorSetting::GetMaterial(const std::wstring& floorID, const std::wstring& key) const {
    return FindMaterial(floorID, key);
}

bool CQARNHandleFloorSetting::RemoveFloorSettingByID(const std::wstring& floorID) {
    if (floorID.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_floors, floorID, &SQARNFloorValues::FloorID);
}

// Removes one material and, with the last one, the list itself. With keys A and B in the list,
// removing A leaves a list of one, and removing B then sets the pointer back to null.
bool CQARNHandleFloorSetting::RemoveMaterial(const std::wstring& floorID, const std::wstring& key) {
    if (!FindMaterial(floorID, key)) {
        return false;
    }
    // A hit in FindMaterial proves that the floor and its list exist, so neither is checked again.
    // It has to be a reference to the pointer, or the exchange below would not change the floor's
    // own field.
    MaterialSettingList*& materials = FindFloor(floorID)->MaterialSettings;
    Remove(*materials, key, &SQARNMaterialSetting::MaterialKey);
    if (materials->empty()) {
        // The field becomes null before the list is freed, so the floor never points to a freed
        // list.
        Free(std::exchange(materials, nullptr));
    }
    return true;
}

// A missing floor, a null list and an empty list all count as nothing to remove and give false.
bool CQARNHandleFloorSetting::RemoveMaterialSetByFloorID(const std::wstring& floorID) {
    SQARNFloorSetting* const floor = FindFloor(floorID);
    if (!floor || OrEmpty(floor->MaterialSettings).empty()) {
        return false;
    }
    Free(std::exchange(floor->MaterialSettings, nullptr));
    return true;
}

// Gives the floor's own list, which the caller can change in place. RemoveMaterial frees it along
// with the last material, so do not keep the pointer across removals.
MaterialSettingList* CQARNHandleFloorSetting::GetMatSettingsOfFloor(const std::wstring& floorID) const {
    return FieldOf(FindFloor(floorID), &SQARNFloorSetting::MaterialSettings);
}

// Replaces all floors and the defaults with copies from the source. Does nothing for null, for
// this object itself, and for another implementation of the interface, whose storage the cast
// cannot reach.
void CQARNHandleFloorSetting::CopyFrom(const IQARNHandleFloorSetting* source) {
    const auto* const original = dynamic_cast<const CQARNHandleFloorSetting*>(source);
    if (!original || original == this) {
        return;
    }
    // Must come after the test for self above, or the source would be emptied before it is read.
    m_floors.Clear();
    for (const SQARNFloorSetting* const floor : *original->m_floors) {
        Append(*m_floors, CopyOfFloor(floor));
    }
    m_default = original->m_default;
}

// After release nothing here owns the clone, so the caller must free it, for instance with
// FreeMyself.
IQARNHandleFloorSetting* CQARNHandleFloorSetting::Clone() const {
    auto clone = MakeOwned<CQARNHandleFloorSetting>();
    clone->CopyFrom(this);
    return clone.release();
}

// Null means either no match or an empty identifier, and only the empty one is logged here. A
// helper that acts for another method passes its own site along, so that the log entry fits the
// original call.
SQARNFloorSetting* CQARNHandleFloorSetting::FindFloor(const std::wstring& floorID, CallSite site) const {
    if (floorID.empty()) {
        LogRefusal(Refusal::EmptyID, site);
        return nullptr;
    }
    return Find(*m_floors, floorID, &SQARNFloorValues::FloorID);
}

// Adds a floor when none has the identifier, so null comes back only for an empty one.
SQARNFloorSetting* CQARNHandleFloorSetting::FindOrAppendFloor(const std::wstring& floorID, CallSite site) {
    if (floorID.empty()) {
        LogRefusal(Refusal::EmptyID, site);
        return nullptr;
    }
    return &FindOrAppend(*m_floors, floorID, &SQARNFloorValues::FloorID);
}

SQARNMaterialSetting* CQARNHandleFloorSetting::FindMaterial(const std::wstring& floorID, const std::wstring& key,
                                                            CallSite site) const {
    if (floorID.empty() || key.empty()) {
        LogRefusal(Refusal::Invalid, site);
        return nullptr;
    }
    // The identifier is known to be non-empty here, so FindFloor will not log a second refusal.
    const MaterialSettingList* const materials = FieldOf(FindFloor(floorID), &SQARNFloorSetting::MaterialSettings);
    return Find(OrEmpty(materials), key, &SQARNMaterialSetting::MaterialKey);
}

// Common part of the three grade setters; the member pointer selects the grade to write. Returns
// the material so that SetTongDengJiForMaterialSetting can also set its flag, or null if an
// argument is empty or the floor is unknown.
SQARNMaterialSetting* CQARNHandleFloorSetting::SetGrade(const std::wstring& floorID, const std::wstring& key,
                                                        std::wstring SQARNMaterialSetting::*field,
                                                        const std::wstring& grade, Refusal refusal, CallSite site) {
    if (floorID.empty() || key.empty()) {
        LogRefusal(refusal, site);
        return nullptr;
    }
    SQARNFloorSetting* const floor = FindFloor(floorID);
    if (!floor) {
        return nullptr;
    }
    // Looks for the key first, so setting all three grades for one key fills one material, not
    // three.
    SQARNMaterialSetting& material = FindOrAppend(MaterialsOf(*floor), key, &SQARNMaterialSetting::MaterialKey);
    material.*field = grade;
    return &material;
}

}  // namespace QARN::Product
