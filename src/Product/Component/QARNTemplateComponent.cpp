#include <QARNModel/Product/Component/QARNTemplateComponent.h>

#include "Product/Parameter/QARNPrivatePropertyCenter.h"
#include "Product/Parameter/QARNPropertyParameters.h"
#include "QARNModel/Identifiers.h"
#include "QARNModel/QARNCompTypeRegistry.h"
#include "QARNModel/Refusal.h"
#include "Resource/Calculation/QARNCalcuSettingOfComp.h"
#include "Resource/Calculation/QARNGuJinShuXing.h"
#include "Resource/Calculation/QARNMaoGuDaJieShuXing.h"
#include "Resource/Profile/QARNCustomProfile.h"
#include "Resource/Profile/QARNRoutineProfileFac.h"
#include "Resource/QingDanDingE/QARNBillQuotaReference.h"
#include "Resource/QingDanDingE/QARNQingDanDingEMgrOfComp.h"
#include "Resource/Reinforcement/QARNCustomReinforcement.h"
#include "Resource/Reinforcement/QARNOtherReinforcementProperty.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"
#include "Support/Tree.h"

namespace QARN::Product {
namespace {

std::vector<CQARNTemplateComponent*>* ChildrenOf(CQARNTemplateComponent& parent) {
    return &parent.GetSubComponents();
}

/// A reinforcement goes with its profile, and stays when there was none.
template <class Profile, class Reinforcement>
void ReleaseProfile(Owned<Profile>& profile, Owned<Reinforcement>& reinforcement) {
    if (profile) {
        profile.reset();
        reinforcement.reset();
    }
}

template <class T>
bool AreEqual(const Owned<T>& a, const Owned<T>& b) {
    return a && b ? a->IsEqual(b.get()) : a == b;
}

}  // namespace

CQARNTemplateComponent::CQARNTemplateComponent(EQARNComponentType type, const std::wstring& id,
                                               CQARNTemplateComponent* parent)
    : CQARNElement(type, id), m_firstInfoString(id), m_parent(parent) {}

bool CQARNTemplateComponent::GetCompAssociatedName(std::wstring& name) const {
    return CQARNCompTypeRegistry::GetInstance().GetCompAssociatedName(GetElementType(), name);
}

void CQARNTemplateComponent::SetProfileType(ProfileResource::EQARNProfileShapeType type) {
    if (type != ProfileResource::EQARNProfileShapeType::None && type != m_info.ProfileType) {
        ReleaseProfile(m_routineProfile, m_reinforcement);
        m_info.ProfileType = type;
    }
}

void CQARNTemplateComponent::SetProfileMode(EQARNProfileMode mode) {
    if (mode == m_info.ProfileMode) {
        return;
    }
    if (m_info.ProfileMode == EQARNProfileMode::Routine) {
        ReleaseProfile(m_routineProfile, m_reinforcement);
    } else if (m_info.ProfileMode == EQARNProfileMode::Custom) {
        ReleaseProfile(m_customProfile, m_customReinforcement);
    }
    m_info.ProfileMode = mode;
}

IQARNPropertyParmeters* CQARNTemplateComponent::GetPropertyParmetersPtr(bool create) {
    return GetOrCreate<CQARNPropertyParameters>(m_parameters, create);
}

CalculationResource::IQARNQingDanDingEMgrOfComp* CQARNTemplateComponent::GetQingDanDingEMgrOfComp(bool create) {
    return GetOrCreate<CalculationResource::CQARNQingDanDingEMgrOfComp>(m_billsAndQuotas, create);
}

QingDanDingEResource::IQARNBillQuotaReference* CQARNTemplateComponent::GetBillQuotaReference(bool create) {
    return GetOrCreate<QingDanDingEResource::CQARNBillQuotaReference>(m_billQuotaReference, create);
}

CalculationResource::IQARNCalcuSettingOfComp* CQARNTemplateComponent::GetCalcuSettingOfComp(bool create) {
    return GetOrCreate<CalculationResource::CQARNCalcuSettingOfComp>(m_calcuSetting, create);
}

ProfileResource::CQARNProfile* CQARNTemplateComponent::GetRoutineProfile(bool create) {
    if (!m_routineProfile && create && m_info.ProfileMode == EQARNProfileMode::Routine) {
        m_routineProfile.reset(ProfileResource::CQARNRoutineProfileFac::OnCreateProfile(m_info.ProfileType));
    }
    return m_routineProfile.get();
}

ReinforcementResource::CQARNReinforcement* CQARNTemplateComponent::GetReinforcement(bool create) {
    return GetOrCreate(m_reinforcement, create && !IsCustom());
}

CalculationResource::IQARNMaoGuDaJieShuXing* CQARNTemplateComponent::GetMaoGuDaJieShuXing(bool create) {
    return GetOrCreate<CalculationResource::CQARNMaoGuDaJieShuXing>(m_maoGuDaJie, create);
}

CalculationResource::IQARNGuJinShuXing* CQARNTemplateComponent::GetGuJinShuXing(bool create) {
    return GetOrCreate<CalculationResource::CQARNGuJinShuXing>(m_guJin, create);
}

ReinforcementResource::IQARNOtherReinforcementProperty* CQARNTemplateComponent::GetOtherReinforcementProperty(
    bool create) {
    return GetOrCreate<ReinforcementResource::CQARNOtherReinforcementProperty>(m_otherReinforcement, create);
}

ProfileResource::IQARNCustomProfile* CQARNTemplateComponent::GetCustomProfile(bool create) {
    return GetOrCreate<ProfileResource::CQARNCustomProfile>(m_customProfile, create && IsCustom(), m_firstInfoString,
                                                            L"");
}

ReinforcementResource::IQARNCustomReinforcement* CQARNTemplateComponent::GetCustomReinforcement(bool create) {
    return GetOrCreate<ReinforcementResource::CQARNCustomReinforcement>(m_customReinforcement, create && IsCustom(),
                                                                        m_firstInfoString, L"");
}

IQARNPrivatePropertyCenter* CQARNTemplateComponent::GetPrivatePropertyCenter(bool create) {
    return GetOrCreate<CQARNPrivatePropertyCenter>(m_privateProperties, create);
}

void CQARNTemplateComponent::ReleaseAllAttachments() {
    m_billsAndQuotas.reset();
    m_calcuSetting.reset();
    m_maoGuDaJie.reset();
    m_guJin.reset();
    m_otherReinforcement.reset();
    m_routineProfile.reset();
    m_reinforcement.reset();
    m_customProfile.reset();
    m_customReinforcement.reset();
    m_parameters.reset();
    m_privateProperties.reset();
    m_billQuotaReference.reset();
    m_geometry.reset();
    m_namedTables.reset();
}

void CQARNTemplateComponent::SetSecondType(EQARNComponentType type) {
    if (type != EQARNComponentType::None) {
        m_info.SecondType = type;
    }
}

CQARNTemplateComponent* CQARNTemplateComponent::OnCreateSubComponent(EQARNComponentType type, const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    CQARNTemplateComponent* const existing = GetSubComponentByID(id);
    return existing ? existing : AppendNew(m_children, type, id, this);
}

bool CQARNTemplateComponent::AddSubComponent(CQARNTemplateComponent* child) {
    if (!child || IsInTree(this, child, ChildrenOf) ||
        !AppendUnlessKeyTaken(m_children, child, &CQARNElement::GetElementID)) {
        return false;
    }
    child->SetParentComponent(this);
    return true;
}

CQARNTemplateComponent* CQARNTemplateComponent::GetSubComponentByID(const std::wstring& id) const {
    return FindInTrees(m_children, ChildrenOf, HasKey(id, &CQARNElement::GetElementID));
}

CQARNTemplateComponent* CQARNTemplateComponent::Clone() const {
    auto clone = MakeOwned<CQARNTemplateComponent>(GetElementType(), CreateGUIDString(), m_parent);
    clone->CopyFrom(this);
    return clone.release();
}

void CQARNTemplateComponent::CopyFrom(const CQARNTemplateComponent* source) {
    if (!source || source == this) {
        return;
    }
    SetElementType(source->GetElementType());
    SetFloorID(source->GetFloorID());
    m_info = source->m_info;
    m_geometryKind = source->m_geometryKind;

    if (m_routineProfile &&
        !ProfileResource::CQARNRoutineProfileFac::IsOfShape(*m_routineProfile, m_info.ProfileType)) {
        m_routineProfile.reset();
    }
    if (source->m_routineProfile) {
        source->m_routineProfile->CopyTo(GetRoutineProfile(true));
    }
    if (source->m_customProfile && GetCustomProfile(true)) {
        m_customProfile->ClearProfileData();
        source->m_customProfile->CopyTo(m_customProfile.get());
    }
    if (source->m_parameters) {
        source->m_parameters->CopyTo(GetPropertyParmetersPtr(true));
    }
    if (source->m_billQuotaReference) {
        source->m_billQuotaReference->CopyTo(GetBillQuotaReference(true));
    }
    if (source->m_geometry) {
        m_geometry = CopyOf(source->m_geometry.get());
    }
}

bool CQARNTemplateComponent::IsEqual(const CQARNTemplateComponent* other) const {
    return other && other->GetElementType() == GetElementType() && other->GetFloorID() == GetFloorID() &&
           other->m_info == m_info && AreEqual(other->m_routineProfile, m_routineProfile) &&
           AreEqual(other->m_parameters, m_parameters);
}

bool CQARNTemplateComponent::RemoveSubComponentByID(const std::wstring& id) {
    const Owned<CQARNTemplateComponent> found(GetSubComponentByID(id));
    // The host may have changed the parent link, so the holder is the template that lists it.
    const auto letsGo = [&](CQARNTemplateComponent* holder) { return EraseFirst(holder->m_children, found.get()); };
    return found && FindInTrees(std::vector{this}, ChildrenOf, letsGo);
}

void CQARNTemplateComponent::RemoveAllSubComponents() {
    FreeTrees(m_children, ChildrenOf);
}

void CQARNTemplateComponent::AddNamedTable(const SQARNNamedStringTable& table) {
    GetOrCreate(m_namedTables, true)->push_back(table);
}

CQARNGeometryProperty* CQARNTemplateComponent::GetGeometryProperty(bool create) {
    return GetOrCreate(m_geometry, create && m_geometryKind != EQARNGeometryPropertyType::None, m_geometryKind);
}

void CQARNTemplateComponent::DetachAllSubComponents() {
    for (CQARNTemplateComponent* const node : FlattenTrees(std::vector{this}, ChildrenOf)) {
        node->m_children.clear();
    }
}

CQARNTemplateComponent::~CQARNTemplateComponent() {
    RemoveAllSubComponents();
    ReleaseAllAttachments();
}

}  // namespace QARN::Product
