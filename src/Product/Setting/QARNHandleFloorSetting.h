/*
 * Declares the in-memory store of floor settings behind IQARNHandleFloorSetting. Floors sit in one
 * list and carry their materials with them; the material defaults are a separate struct, touched
 * only by their own accessors and CopyFrom. Many methods hand out pointers or references into this
 * storage, so callers can change it without the setters and must drop what they took once the
 * floor or material is removed. The private helpers do the lookups and refuse empty identifiers
 * for the public methods.
 */
#pragma once

#include <QARNModel/Product/Setting/IQARNHandleFloorSetting.h>

#include "QARNModel/Refusal.h"

namespace QARN::Product {

class CQARNHandleFloorSetting final : public IQARNHandleFloorSetting {
public:
    // The object must have come from new, as the result of Clone does, and nothing may use it
    // afterwards.
    void FreeMyself() override { delete this; }
    bool SetFloorName(const std::wstring& floorID, const std::wstring& name) override;
    const std::wstring& GetFloorNameByFloorID(const std::wstring& floorID) const override;
    bool SetFloorHeightByFloorID(const std::wstring& floorID, const std::wstring& text, std::uint32_t tag) override;
    const SQARNTaggedValue& GetFloorHeigthByFloorID(const std::wstring& floorID) const override;
    bool SetFloorPropertyByFloorID(const std::wstring& floorID, const std::wstring& text) override;
    const std::wstring& GetFloorPropertyByFloorID(const std::wstring& floorID) const override;
    bool SetFloorNumberByFloorID(const std::wstring& floorID, std::uint32_t number) override;
    std::uint32_t GetFloorNumberByFloorID(const std::wstring& floorID) const override;
    bool SetLouDiBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                std::uint32_t tag) override;
    const SQARNTaggedValue& GetLouDiBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID) const override;
    bool SetLouDingBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID, const std::wstring& text,
                                                  std::uint32_t tag) override;
    const SQARNTaggedValue& GetLouDingBiaoGaoOfArchitectureByFloorID(const std::wstring& floorID) const override;
    bool SetLouDiBiaoGaoOfStructureByFloorID(const std::wstring& floorID, const std::wstring& text,
                                             std::uint32_t tag) override;
    const SQARNTaggedValue& GetLouDiBiaoGaoOfStructureByFloorID(const std::wstring& floorID) const override;
    bool SetLouDingBiaoGaoOfStructureByFloorID(const std::wstring& floorID, const std::wstring& text,
                                               std::uint32_t tag) override;
    const SQARNTaggedValue& GetLouDingBiaoGaoOfStructureByFloorID(const std::wstring& floorID) const override;
    bool SetSlabThicknessByFloorID(const std::wstring& floorID, const std::wstring& text, std::uint32_t tag) override;
    const SQARNTaggedValue& GetSlabThichnessByFloorID(const std::wstring& floorID) const override;
    bool SetGraphFileNameByFloorID(const std::wstring& floorID, int key, const std::wstring& fileName) override;
    const std::wstring& GetGraphFileNameByFloorID(const std::wstring& floorID, int key) const override;
    const TextTable& GetGraphFileNamesByFloorID(const std::wstring& floorID) const override;
    bool SetSingleFloorAreaByFloorID(const std::wstring& floorID, const std::wstring& text, std::uint32_t tag) override;
    const SQARNTaggedValue& GetSingleFloorAreaByFloorID(const std::wstring& floorID) const override;
    bool SetRemarkByFloorID(const std::wstring& floorID, const std::wstring& text) override;
    const std::wstring& GetRemarkByFloorID(const std::wstring& floorID) const override;
    bool SetTongDengJiForMaterialSetting(const std::wstring& floorID, const std::wstring& key,
                                         const std::wstring& grade, bool flag) override;
    const std::wstring& GetTongDengJiForMaterialSetting(const std::wstring& floorID,
                                                        const std::wstring& key) const override;
    bool SetZhuanDengJiForMaterialSetting(const std::wstring& floorID, const std::wstring& key,
                                          const std::wstring& grade) override;
    const std::wstring& GetZhuanDengJiForMaterialSetting(const std::wstring& floorID,
                                                         const std::wstring& key) const override;
    bool SetShaJiangDengJiForMaterialSetting(const std::wstring& floorID, const std::wstring& key,
                                             const std::wstring& grade) override;
    const std::wstring& GetShaJiangDengJiForMaterialSetting(const std::wstring& floorID,
                                                            const std::wstring& key) const override;
    // Neither SetGrade nor OnCreateMaterialSetting applies these defaults to a new material; they
    // are only stored here for callers to read.
    void SetDefaultMaterialValue1(const std::wstring& text, std::uint32_t tag) override {
        m_default.DefaultValue1 = {text, tag};
    }
    // Returns the stored value itself, so the caller can also change the default through it.
    SQARNTaggedValue& GetDefaultMaterialValue1() override { return m_default.DefaultValue1; }
    void SetDefaultMaterialValue2(const std::wstring& text, std::uint32_t tag) override {
        m_default.DefaultValue2 = {text, tag};
    }
    SQARNTaggedValue& GetDefaultMaterialValue2() override { return m_default.DefaultValue2; }
    void SetDefaultMaterialValue3(const std::wstring& text, std::uint32_t tag) override {
        m_default.DefaultValue3 = {text, tag};
    }
    SQARNTaggedValue& GetDefaultMaterialValue3() override { return m_default.DefaultValue3; }
    void SetDefaultMaterialFlag(bool flag) override { m_default.DefaultFlag = flag; }
    // Returned by value, so unlike the tagged defaults the flag changes only through its setter or
    // CopyFrom.
    bool GetDefaultMaterialFlag() const override { return m_default.DefaultFlag; }
    void SetDefaultMaterialValue5(const std::wstring& text, std::uint32_t tag) override {
        m_default.DefaultValue5 = {text, tag};
    }
    SQARNTaggedValue& GetDefaultMaterialValue5() override { return m_default.DefaultValue5; }
    void SetDefaultMaterialValue4(const std::wstring& text, std::uint32_t tag) override {
        m_default.DefaultValue4 = {text, tag};
    }
    SQARNTaggedValue& GetDefaultMaterialValue4() override { return m_default.DefaultValue4; }
    // The new material is in no list yet; it takes AddMaterialSetting to attach it to a floor.
    SQARNMaterialSetting* OnCreateMaterialSetting() const override { return new SQARNMaterialSetting; }
    // Fill in FloorID before passing the new floor to AddFloorSetting, which refuses an empty one.
    SQARNFloorSetting* OnCreateFloorSetting() const override { return new SQARNFloorSetting; }
    bool AddFloorSetting(SQARNFloorSetting* floor) override;
    bool AddMaterialSetting(const std::wstring& floorID, SQARNMaterialSetting* material) override;
    // The method is const, but the floor it returns can be changed. Lookups compare the FloorID
    // stored in the floor, so a new identifier written there counts from the next lookup on.
    SQARNFloorSetting* GetFloorSettingByFloorID(const std::wstring& floorID) const override;
    SQARNMaterialSetting* GetMaterial(const std::wstring& floorID, const std::wstring& key) const override;
    bool RemoveFloorSettingByID(const std::wstring& floorID) override;
    // Leaves the material defaults as they are.
    void RemoveAllFloorSettings() override { m_floors.Clear(); }
    bool RemoveMaterial(const std::wstring& floorID, const std::wstring& key) override;
    bool RemoveMaterialSetByFloorID(const std::wstring& floorID) override;
    // The live list, not a copy. Floors put in directly skip the tests of AddFloorSetting for
    // empty and repeated identifiers.
    std::vector<SQARNFloorSetting*>& GetFloorSettings() override { return *m_floors; }
    MaterialSettingList* GetMatSettingsOfFloor(const std::wstring& floorID) const override;
    void CopyFrom(const IQARNHandleFloorSetting* source) override;
    IQARNHandleFloorSetting* Clone() const override;

private:
    // Kept together in one struct so that CopyFrom can take over all the defaults in a single
    // assignment.
    struct SQARNDefaultMaterialSetting {
        SQARNTaggedValue DefaultValue1;
        SQARNTaggedValue DefaultValue2;
        SQARNTaggedValue DefaultValue3;
        SQARNTaggedValue DefaultValue4;
        SQARNTaggedValue DefaultValue5;
        bool DefaultFlag = false;
    };

    // Each logs and refuses an empty identifier or key on behalf of its caller.
    SQARNFloorSetting* FindFloor(const std::wstring& floorID, CallSite site = CallSite::Here()) const;
    // SetField and SetGraphFileNameByFloorID build on this; the other methods use FindFloor, so
    // they never add a floor as a side effect.
    SQARNFloorSetting* FindOrAppendFloor(const std::wstring& floorID, CallSite site = CallSite::Here());
    // Null covers an empty argument, an unknown floor, a floor without materials and an unknown
    // key. Only the empty argument is logged.
    SQARNMaterialSetting* FindMaterial(const std::wstring& floorID, const std::wstring& key,
                                       CallSite site = CallSite::Here()) const;
    // The refusal argument decides how an empty floorID or key is logged: EmptyID for
    // SetTongDengJiForMaterialSetting, Invalid for the other two grade setters.
    SQARNMaterialSetting* SetGrade(const std::wstring& floorID, const std::wstring& key,
                                   std::wstring SQARNMaterialSetting::*field, const std::wstring& grade,
                                   Refusal refusal, CallSite site = CallSite::Here());
    // Writes the one field chosen by the member pointer, so a single body serves floor setters of
    // different types. For example, SetFloorNumberByFloorID with "F1" and 3 adds a floor F1 if
    // there is none, writes 3 to its FloorNumber and returns true; with an empty identifier it
    // writes nothing and returns false.
    template <class T>
    bool SetField(const std::wstring& floorID, T SQARNFloorValues::*field, const T& value,
                  CallSite site = CallSite::Here()) {
        // The site is passed on explicitly because a default argument would be evaluated here, in
        // SetField, and not in the setter that called it.
        SQARNFloorSetting* const floor = FindOrAppendFloor(floorID, site);
        if (floor) {
            floor->*field = value;
        }
        return floor != nullptr;
    }

    // Floors are not shared between two of these objects: CopyFrom fills this list with new floors
    // made by CopyOfFloor.
    Owning<std::vector<SQARNFloorSetting*>> m_floors;
    SQARNDefaultMaterialSetting m_default;
};

}  // namespace QARN::Product
