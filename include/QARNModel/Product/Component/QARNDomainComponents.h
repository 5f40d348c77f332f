#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Component/QARNComponentElement.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Resource/Calculation/IQARNCalcuSettingOfComp.h>
#include <QARNModel/Resource/Calculation/IQARNMaoGuDaJieShuXing.h>
#include <QARNModel/Resource/QARNDomainType.h>
#include <QARNModel/Resource/QingDanDingE/IQARNBillQuotaReference.h>
#include <QARNModel/Resource/Reinforcement/IQARNOtherReinforcementProperty.h>
#include <QARNModel/Resource/Reinforcement/QARNReinforcement.h>

namespace QARN::Product {

// The four classes of components. Each says here what it has beyond the shared part.

/// The attachments that feed the quantity calculation.
struct SQARNCalcuAttachments;

/// Has a big category, an extra string, a bill-quota reference and all four calculation attachments.
class QARN_API CQARNArchitectureComponent final : public CQARNComponentElement {
public:
    DomainResource::EQARNDomainType GetDomainType() const override {
        return DomainResource::EQARNDomainType::Architecture;
    }
    EQARNBigComponentType GetBigComponentType() const override;
    CalculationResource::IQARNCalcuSettingOfComp* GetCalcuSettingOfComp(bool create) override;
    void ReleaseCalcuSettingOfComp() override;
    CalculationResource::IQARNMaoGuDaJieShuXing* GetMaoGuDaJieShuXing(bool create) override;
    ReinforcementResource::IQARNOtherReinforcementProperty* GetOtherReinforcementProperty(bool create) override;
    ReinforcementResource::CQARNReinforcement* GetReinforcement(bool create) override;
    QingDanDingEResource::IQARNBillQuotaReference* GetBillQuotaReference(bool create) override;
    void SetExtraString(const std::wstring& text) override;
    std::wstring GetExtraString() const override;
    void CopyFrom(const CQARNComponentElement* source) override;

    /// True for the types of the big category `GeometryAndSteel`.
    bool IsGeometryComponent() const override {
        return GetBigComponentType() == EQARNBigComponentType::GeometryAndSteel;
    }

private:
    friend class CQARNElementFactory;
    CQARNArchitectureComponent(EQARNComponentType type, const std::wstring& id);
    ~CQARNArchitectureComponent() override;

    Owned<std::wstring> m_extraString;
    Owned<SQARNCalcuAttachments> m_attachments;
    Owned<QingDanDingEResource::IQARNBillQuotaReference> m_billQuotaReference;
};

/// Has a bill-quota reference.
class QARN_API CQARNDecorateComponent final : public CQARNComponentElement {
public:
    DomainResource::EQARNDomainType GetDomainType() const override {
        return DomainResource::EQARNDomainType::Decoration;
    }
    QingDanDingEResource::IQARNBillQuotaReference* GetBillQuotaReference(bool create) override;
    void CopyFrom(const CQARNComponentElement* source) override;

private:
    friend class CQARNElementFactory;
    CQARNDecorateComponent(EQARNComponentType type, const std::wstring& id) : CQARNComponentElement(type, id) {}
    ~CQARNDecorateComponent() override = default;

    Owned<QingDanDingEResource::IQARNBillQuotaReference> m_billQuotaReference;
};

/// A building-services component. Has the MEP flag, and keeps which of the five disciplines it belongs to.
class QARN_API CQARNMEPComponent final : public CQARNComponentElement {
public:
    DomainResource::EQARNDomainType GetDomainType() const override { return m_domain; }
    void SetMEPFlag(bool flag) override { m_flag = flag; }
    bool GetMEPFlag() const override { return m_flag; }
    void CopyFrom(const CQARNComponentElement* source) override;
    bool IsGeometryComponent() const override { return GetElementType() == EQARNComponentType::InstallationComponent; }

    /// Expects `MEP1` to `MEP5`, and does not check: `Clone` goes by the domain, whatever it is.
    virtual void SetDomainType(DomainResource::EQARNDomainType domain) { m_domain = domain; }

private:
    friend class CQARNElementFactory;
    CQARNMEPComponent(EQARNComponentType type, const std::wstring& id, DomainResource::EQARNDomainType domain)
        : CQARNComponentElement(type, id), m_domain(domain) {}
    ~CQARNMEPComponent() override = default;

    DomainResource::EQARNDomainType m_domain;
    bool m_flag = false;
};

/// Has the calculation attachments but for the reinforcement, and keeps its calculation setting once it is made.
class QARN_API CQARNSteelComponent final : public CQARNComponentElement {
public:
    DomainResource::EQARNDomainType GetDomainType() const override { return DomainResource::EQARNDomainType::Steel; }
    CalculationResource::IQARNCalcuSettingOfComp* GetCalcuSettingOfComp(bool create) override;
    CalculationResource::IQARNMaoGuDaJieShuXing* GetMaoGuDaJieShuXing(bool create) override;
    ReinforcementResource::IQARNOtherReinforcementProperty* GetOtherReinforcementProperty(bool create) override;
    void CopyFrom(const CQARNComponentElement* source) override;

private:
    friend class CQARNElementFactory;
    CQARNSteelComponent(EQARNComponentType type, const std::wstring& id);
    ~CQARNSteelComponent() override;

    Owned<SQARNCalcuAttachments> m_attachments;
};

}  // namespace QARN::Product
