/*
 * Adds to the shared component tree what the architecture, decorate, MEP and steel components have
 * of their own. Architecture and steel components keep calculation and reinforcement data in one
 * block of attachments, which getters with a create flag build on demand. Each CopyFrom first
 * checks that the source fits and then gives CopyTree a small function for the domain's own part,
 * which runs for the component and for matching children.
 */
#include <QARNModel/Product/Component/QARNDomainComponents.h>

#include "Product/Component/QARNCalcuAttachments.h"
#include "QARNModel/QARNCompTypeRegistry.h"
#include "Resource/QingDanDingE/QARNBillQuotaReference.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::Product {
namespace {

// The member pointer chooses the attachment. Without `create`, a missing block gives null at once,
// so a mere query allocates nothing.
template <class T>
T* GetAttachment(Owned<SQARNCalcuAttachments>& holder, Owned<T> SQARNCalcuAttachments::*attachment, bool create) {
    return GetOrCreate(holder, create) ? GetOrCreate(*holder.*attachment, create) : nullptr;
}

/// The target keeps the attachments that the source lacks.
void CopyAttachments(const Owned<SQARNCalcuAttachments>& source, Owned<SQARNCalcuAttachments>& target) {
    // Generic because the four member pointers differ in type. A source without a block makes each
    // call do nothing.
    const auto copy = [&](auto attachment) {
        if (source && *source.*attachment) {
            // Copies into the attachment that the target already has, if there is one, so pointers
            // that a getter gave out earlier stay valid.
            GetAttachment(target, attachment, true)->CopyFrom((*source.*attachment).get());
        }
    };
    // A source with only CalcuSetting and a target with only Reinforcement leave the target with
    // both.
    copy(&SQARNCalcuAttachments::CalcuSetting);
    copy(&SQARNCalcuAttachments::MaoGuDaJie);
    copy(&SQARNCalcuAttachments::OtherReinforcement);
    copy(&SQARNCalcuAttachments::Reinforcement);
}

}  // namespace

// Derived from the element type at each call, so it follows when copying changes that type.
EQARNBigComponentType CQARNArchitectureComponent::GetBigComponentType() const {
    return BigCategoryOf(GetElementType());
}

CalculationResource::IQARNCalcuSettingOfComp* CQARNArchitectureComponent::GetCalcuSettingOfComp(bool create) {
    return GetAttachment(m_attachments, &SQARNCalcuAttachments::CalcuSetting, create);
}

// Ends the life of the object that GetCalcuSettingOfComp gave out. The block and its other
// attachments stay, and the getter can create a new setting later.
void CQARNArchitectureComponent::ReleaseCalcuSettingOfComp() {
    if (m_attachments) {
        m_attachments->CalcuSetting.reset();
    }
}

CalculationResource::IQARNMaoGuDaJieShuXing* CQARNArchitectureComponent::GetMaoGuDaJieShuXing(bool create) {
    return GetAttachment(m_attachments, &SQARNCalcuAttachments::MaoGuDaJie, create);
}

ReinforcementResource::IQARNOtherReinforcementProperty* CQARNArchitectureComponent::GetOtherReinforcementProperty(
    bool create) {
    return GetAttachment(m_attachments, &SQARNCalcuAttachments::OtherReinforcement, create);
}

ReinforcementResource::CQARNReinforcement* CQARNArchitectureComponent::GetReinforcement(bool create) {
    return GetAttachment(m_attachments, &SQARNCalcuAttachments::Reinforcement, create);
}

QingDanDingEResource::IQARNBillQuotaReference* CQARNArchitectureComponent::GetBillQuotaReference(bool create) {
    return GetOrCreate<QingDanDingEResource::CQARNBillQuotaReference>(m_billQuotaReference, create);
}

void CQARNArchitectureComponent::SetExtraString(const std::wstring& text) {
    *GetOrCreate(m_extraString, true) = text;
}

// Text that was never set reads the same as empty text.
std::wstring CQARNArchitectureComponent::GetExtraString() const {
    return OrEmpty(m_extraString.get());
}

// Null and sources from another domain are ignored. The domain value alone does not prove the
// class, but the casts hold because CopyTree compares the exact types before it calls the
// function.
void CQARNArchitectureComponent::CopyFrom(const CQARNComponentElement* source) {
    if (source && source->GetDomainType() == DomainResource::EQARNDomainType::Architecture) {
        CopyTree(*source, [](const auto& from, auto& to) {
            CopyAttachments(static_cast<const CQARNArchitectureComponent&>(from).m_attachments,
                            static_cast<CQARNArchitectureComponent&>(to).m_attachments);
        });
    }
}

CQARNArchitectureComponent::CQARNArchitectureComponent(EQARNComponentType type, const std::wstring& id)
    : CQARNComponentElement(type, id) {}

QingDanDingEResource::IQARNBillQuotaReference* CQARNDecorateComponent::GetBillQuotaReference(bool create) {
    return GetOrCreate<QingDanDingEResource::CQARNBillQuotaReference>(m_billQuotaReference, create);
}

void CQARNDecorateComponent::CopyFrom(const CQARNComponentElement* source) {
    // The cast gives null both for a null source and for another class, so either leaves this
    // component unchanged.
    if (dynamic_cast<const CQARNDecorateComponent*>(source)) {
        // There is no domain part to copy here, but CopyTree still needs a function to call.
        CopyTree(*source, [](const auto& /*from*/, auto& /*to*/) {});
    }
}

void CQARNMEPComponent::CopyFrom(const CQARNComponentElement* source) {
    if (dynamic_cast<const CQARNMEPComponent*>(source)) {
        // The flag is reached through the base class, so no cast is needed, unlike with the
        // attachments.
        CopyTree(*source, [](const auto& from, auto& to) { to.SetMEPFlag(from.GetMEPFlag()); });
    }
}

CalculationResource::IQARNCalcuSettingOfComp* CQARNSteelComponent::GetCalcuSettingOfComp(bool create) {
    return GetAttachment(m_attachments, &SQARNCalcuAttachments::CalcuSetting, create);
}

CalculationResource::IQARNMaoGuDaJieShuXing* CQARNSteelComponent::GetMaoGuDaJieShuXing(bool create) {
    return GetAttachment(m_attachments, &SQARNCalcuAttachments::MaoGuDaJie, create);
}

ReinforcementResource::IQARNOtherReinforcementProperty* CQARNSteelComponent::GetOtherReinforcementProperty(
    bool create) {
    return GetAttachment(m_attachments, &SQARNCalcuAttachments::OtherReinforcement, create);
}

void CQARNSteelComponent::CopyFrom(const CQARNComponentElement* source) {
    if (dynamic_cast<const CQARNSteelComponent*>(source)) {
        // Children of another class get no attachments, since CopyTree skips this function for
        // them.
        CopyTree(*source, [](const auto& from, auto& to) {
            CopyAttachments(static_cast<const CQARNSteelComponent&>(from).m_attachments,
                            static_cast<CQARNSteelComponent&>(to).m_attachments);
        });
    }
}

CQARNSteelComponent::CQARNSteelComponent(EQARNComponentType type, const std::wstring& id)
    : CQARNComponentElement(type, id) {}

// Defaulted here, where the attachment types are complete, because destroying the owned block
// needs their full definitions.
CQARNArchitectureComponent::~CQARNArchitectureComponent() = default;

CQARNSteelComponent::~CQARNSteelComponent() = default;

}  // namespace QARN::Product
