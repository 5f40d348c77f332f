#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Geometry/QARNGeometryProperty.h>
#include <QARNModel/Product/Parameter/IQARNPrivatePropertyCenter.h>
#include <QARNModel/Product/Parameter/IQARNPropertyParmeters.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>
#include <QARNModel/Resource/Calculation/IQARNCalcuSettingOfComp.h>
#include <QARNModel/Resource/Calculation/IQARNGuJinShuXing.h>
#include <QARNModel/Resource/Calculation/IQARNMaoGuDaJieShuXing.h>
#include <QARNModel/Resource/Profile/IQARNCustomProfile.h>
#include <QARNModel/Resource/Profile/QARNProfile.h>
#include <QARNModel/Resource/QingDanDingE/IQARNBillQuotaReference.h>
#include <QARNModel/Resource/QingDanDingE/IQARNQingDanDingEMgrOfComp.h>
#include <QARNModel/Resource/Reinforcement/IQARNCustomReinforcement.h>
#include <QARNModel/Resource/Reinforcement/IQARNOtherReinforcementProperty.h>
#include <QARNModel/Resource/Reinforcement/QARNReinforcement.h>
#include <QARNModel/Values.h>

namespace QARN::Product {

/// How a template gives its cross-section. Other values are stored too, and act like `Unset`.
enum class EQARNProfileMode : std::int32_t {
    Routine = 0,  ///< a routine profile and a reinforcement
    Custom = 1,   ///< a custom profile and a custom reinforcement
    Unset = 3,
};

struct SQARNNamedStringTable {
    std::wstring Name{};
    TextTable Table{};
};

/// Describes a kind of component once, for the host to make components from.
///
/// A template owns its attachments and its child templates. A getter with a `create` flag makes a missing attachment
/// when the flag is set and the profile mode allows it; one that exists is returned in every mode.
class QARN_API CQARNTemplateComponent final : public CQARNElement {
public:
    /// This only sets the parent link: it does not add the template to `parent`.
    CQARNTemplateComponent(EQARNComponentType type, const std::wstring& id, CQARNTemplateComponent* parent);

    /// The display name of the element type. False, with `name` empty, when it has none.
    virtual bool GetCompAssociatedName(std::wstring& name) const;
    virtual void SetInfoInt(int value) { m_info.InfoInt = value; }
    virtual int GetInfoInt() const { return m_info.InfoInt; }
    virtual void SetInfoString2(const std::wstring& text) { m_info.String2 = text; }
    virtual std::wstring GetInfoString2() const { return m_info.String2; }
    virtual ProfileResource::EQARNProfileShapeType GetProfileType() const { return m_info.ProfileType; }

    /// Another type frees the routine profile and, if there was one, the reinforcement. `None` is ignored.
    virtual void SetProfileType(ProfileResource::EQARNProfileShapeType type);
    virtual std::wstring GetInfoString3() const { return m_info.String3; }
    virtual void SetInfoString3(const std::wstring& text) { m_info.String3 = text; }
    virtual EQARNProfileMode GetProfileMode() const { return m_info.ProfileMode; }

    /// Leaving a mode frees its profile and, if there was one, its reinforcement.
    virtual void SetProfileMode(EQARNProfileMode mode);
    virtual void SetInfoString4(const std::wstring& text) { m_info.String4 = text; }
    virtual std::wstring GetInfoString4() const { return m_info.String4; }
    virtual bool GetInfoFlag() const { return true; }
    virtual IQARNPropertyParmeters* GetPropertyParmetersPtr(bool create);
    virtual CalculationResource::IQARNQingDanDingEMgrOfComp* GetQingDanDingEMgrOfComp(bool create);
    virtual QingDanDingEResource::IQARNBillQuotaReference* GetBillQuotaReference(bool create);
    virtual CalculationResource::IQARNCalcuSettingOfComp* GetCalcuSettingOfComp(bool create);

    /// Made in the mode `Routine` only. A profile type that names no shape is logged and makes none.
    virtual ProfileResource::CQARNProfile* GetRoutineProfile(bool create);

    /// Made in every mode but `Custom`.
    virtual ReinforcementResource::CQARNReinforcement* GetReinforcement(bool create);
    virtual CalculationResource::IQARNMaoGuDaJieShuXing* GetMaoGuDaJieShuXing(bool create);
    virtual CalculationResource::IQARNGuJinShuXing* GetGuJinShuXing(bool create);
    virtual ReinforcementResource::IQARNOtherReinforcementProperty* GetOtherReinforcementProperty(bool create);

    /// Both are made in the mode `Custom` only, under the identifier that the template was made with.
    virtual ProfileResource::IQARNCustomProfile* GetCustomProfile(bool create);
    virtual ReinforcementResource::IQARNCustomReinforcement* GetCustomReinforcement(bool create);

    virtual IQARNPrivatePropertyCenter* GetPrivatePropertyCenter(bool create);

    /// Frees all attachments, the geometry property and the named tables. The children and the plain values stay.
    virtual void ReleaseAllAttachments();
    virtual std::uint32_t& GetAttr() { return m_attr; }
    virtual void SetAttr(const std::uint32_t& attr) { m_attr = attr; }
    virtual EQARNComponentType GetSecondType() const { return m_info.SecondType; }

    /// `None` is ignored.
    virtual void SetSecondType(EQARNComponentType type);
    virtual std::uint32_t GetAttr2() const { return m_info.Attr2; }
    virtual void SetAttr2(std::uint32_t value) { m_info.Attr2 = value; }
    virtual std::wstring& GetAttrText() { return m_attrText; }
    virtual void SetAttrText(const std::wstring& text) { m_attrText = text; }
    virtual bool GetAttrFlag() const { return m_attrFlag; }
    virtual void SetAttrFlag(bool flag) { m_attrFlag = flag; }

    /// The template with that identifier at any depth, or else a new child. An empty identifier is logged and refused.
    virtual CQARNTemplateComponent* OnCreateSubComponent(EQARNComponentType type, const std::wstring& id);

    /// Takes `child`. False, and its owner does not change, when it is null, a direct child has its identifier, or it
    /// is this template or holds it.
    virtual bool AddSubComponent(CQARNTemplateComponent* child);

    /// Searches the children in order, each with all below it before the next.
    virtual CQARNTemplateComponent* GetSubComponentByID(const std::wstring& id) const;
    virtual bool IsExistSubComponent(const std::wstring& id) const { return GetSubComponentByID(id) != nullptr; }
    virtual bool HasSubComponents() const { return !m_children.empty(); }
    virtual std::vector<CQARNTemplateComponent*>& GetSubComponents() { return m_children; }

    /// The parent link owns nothing, and detaching does not reset it.
    virtual CQARNTemplateComponent* GetParentComponent() const { return m_parent; }
    virtual void SetParentComponent(CQARNTemplateComponent* parent) { m_parent = parent; }

    /// A new template under a fresh identifier, filled by `CopyFrom`. It has the same parent link, but the caller owns
    /// it.
    virtual CQARNTemplateComponent* Clone() const;

    /// Copies type, floor, the info values, second type, `Attr2` and the geometry kind, and, where the source has them,
    /// the profile and the geometry property. Parameters and bill-quota reference are merged. A routine profile that is
    /// not of the new profile type is freed. All else stays, the children included.
    virtual void CopyFrom(const CQARNTemplateComponent* source);

    /// Compares type, floor, the info values, second type, `Attr2`, the routine profile and the parameters; nothing
    /// else.
    virtual bool IsEqual(const CQARNTemplateComponent* other) const;

    /// Frees what `GetSubComponentByID` finds, with all below it.
    virtual bool RemoveSubComponentByID(const std::wstring& id);
    virtual void RemoveAllSubComponents();

    /// A geometry property that exists keeps its own kind.
    virtual void SetGeometryPropertyType(EQARNGeometryPropertyType kind) { m_geometryKind = kind; }
    virtual EQARNGeometryPropertyType GetGeometryPropertyType() const { return m_geometryKind; }
    virtual void AddNamedTable(const SQARNNamedStringTable& table);

    /// Null until the first table is added.
    virtual std::vector<SQARNNamedStringTable>* GetNamedTables() { return m_namedTables.get(); }

    /// Not made while the geometry kind is `None`.
    virtual CQARNGeometryProperty* GetGeometryProperty(bool create);

    /// Empties the children of this template and of all below it, and frees nothing: each passes to the caller on its
    /// own.
    virtual void DetachAllSubComponents();

private:
    /// The values that `CopyFrom` carries and `IsEqual` compares.
    struct SQARNTemplateCompInfo {
        int InfoInt = -1;
        ProfileResource::EQARNProfileShapeType ProfileType = ProfileResource::EQARNProfileShapeType::None;
        EQARNProfileMode ProfileMode = EQARNProfileMode::Unset;
        EQARNComponentType SecondType = EQARNComponentType::None;
        std::uint32_t Attr2 = kDefaultAttr2;
        std::wstring String2;
        std::wstring String3;
        std::wstring String4;

        bool operator==(const SQARNTemplateCompInfo&) const = default;
    };

    ~CQARNTemplateComponent() override;
    bool IsCustom() const { return m_info.ProfileMode == EQARNProfileMode::Custom; }

    std::wstring m_firstInfoString;
    SQARNTemplateCompInfo m_info;
    std::uint32_t m_attr = kDefaultAttr;
    std::wstring m_attrText;
    bool m_attrFlag = true;
    EQARNGeometryPropertyType m_geometryKind = EQARNGeometryPropertyType::None;
    std::vector<CQARNTemplateComponent*> m_children;
    CQARNTemplateComponent* m_parent;

    Owned<CalculationResource::IQARNQingDanDingEMgrOfComp> m_billsAndQuotas;
    Owned<CalculationResource::IQARNCalcuSettingOfComp> m_calcuSetting;
    Owned<CalculationResource::IQARNMaoGuDaJieShuXing> m_maoGuDaJie;
    Owned<CalculationResource::IQARNGuJinShuXing> m_guJin;
    Owned<ReinforcementResource::IQARNOtherReinforcementProperty> m_otherReinforcement;
    Owned<ProfileResource::CQARNProfile> m_routineProfile;
    Owned<ReinforcementResource::CQARNReinforcement> m_reinforcement;
    Owned<ProfileResource::IQARNCustomProfile> m_customProfile;
    Owned<ReinforcementResource::IQARNCustomReinforcement> m_customReinforcement;
    Owned<IQARNPropertyParmeters> m_parameters;
    Owned<IQARNPrivatePropertyCenter> m_privateProperties;
    Owned<QingDanDingEResource::IQARNBillQuotaReference> m_billQuotaReference;
    Owned<CQARNGeometryProperty> m_geometry;
    Owned<std::vector<SQARNNamedStringTable>> m_namedTables;
};

}  // namespace QARN::Product
