/*
 * Creates elements, materials and setting objects on the heap and returns them as raw pointers.
 * OnCreateEntityElement matches the drawing types first and passes the rest to OnCreateComponent,
 * where the domain picks the class. A null result means the request was refused, for example for
 * an empty identifier; OnCreateTemplateComponent and the methods without an identifier make no
 * such check.
 */
#include <QARNModel/Product/Component/QARNDomainComponents.h>
#include <QARNModel/Product/Drawing/QARNBlobElement.h>
#include <QARNModel/Product/Drawing/QARNBlockElement.h>
#include <QARNModel/Product/Drawing/QARNCurveElement.h>
#include <QARNModel/Product/Drawing/QARNDimensionsElement.h>
#include <QARNModel/Product/Drawing/QARNTextElement.h>
#include <QARNModel/Product/Drawing/QARNTwoDimCombinationElement.h>
#include <QARNModel/Product/QARNElementFactory.h>

#include "Product/Setting/QARNHandleFloorSetting.h"
#include "Resource/Calculation/QARNHandleCalcuSetting.h"
#include "Resource/Material/QARNImageInfo.h"
#include "Resource/Material/QARNImageTexture.h"
#include "Resource/Material/QARNMaterial.h"

namespace QARN::Product {

// Refuses an empty identifier or the type None before looking at the domain. The type does not
// pick the class here; it is only passed to the constructor.
CQARNComponentElement* CQARNElementFactory::OnCreateComponent(const std::wstring& id,
                                                              DomainResource::EQARNDomainType domain,
                                                              EQARNComponentType type) {
    if (id.empty() || type == EQARNComponentType::None) {
        return nullptr;
    }
    switch (domain) {
    case DomainResource::EQARNDomainType::Architecture:
        return new CQARNArchitectureComponent(type, id);
    case DomainResource::EQARNDomainType::MEP1:
    case DomainResource::EQARNDomainType::MEP2:
    case DomainResource::EQARNDomainType::MEP3:
    case DomainResource::EQARNDomainType::MEP4:
    case DomainResource::EQARNDomainType::MEP5:
        // All five MEP domains share this class, so the constructor needs the domain as well; for
        // the other components the class alone tells it.
        return new CQARNMEPComponent(type, id, domain);
    case DomainResource::EQARNDomainType::Decoration:
        return new CQARNDecorateComponent(type, id);
    case DomainResource::EQARNDomainType::Steel:
        return new CQARNSteelComponent(type, id);
    // Listed without a default label, so a compiler can warn about a domain that gets no case.
    // Values outside the enum also reach the null return below.
    case DomainResource::EQARNDomainType::None:
        break;
    }
    return nullptr;
}

// For a drawing type the domain is ignored: CQARNCurveElement::kType with the domain None still
// gives a curve element, while a component type with that domain gives null.
CQARNElement* CQARNElementFactory::OnCreateEntityElement(const std::wstring& id, DomainResource::EQARNDomainType domain,
                                                         EQARNComponentType type) {
    if (id.empty()) {
        return nullptr;
    }
    switch (type) {
    case CQARNCurveElement::kType:
        return new CQARNCurveElement(id);
    case CQARNBlockElement::kType:
        return new CQARNBlockElement(id);
    case CQARNTextElement::kType:
        return new CQARNTextElement(id);
    case CQARNDimensionsElement::kType:
        return new CQARNDimensionsElement(id);
    case CQARNBlobElement::kType:
        return new CQARNBlobElement(id);
    case CQARNTwoDimCombinationElement::kType:
        return new CQARNTwoDimCombinationElement(id);
    default:
        return OnCreateComponent(id, domain, type);
    }
}

CQARNTemplateComponent* CQARNElementFactory::OnCreateTemplateComponent(const std::wstring& id,
                                                                       EQARNComponentType type) {
    return new CQARNTemplateComponent(type, id, nullptr);
}

MaterialResource::IQARNImageTexture* CQARNElementFactory::OnCreateImageTexture(const std::wstring& id) {
    return id.empty() ? nullptr : new MaterialResource::CQARNImageTexture(id);
}

MaterialResource::IQARNMaterial* CQARNElementFactory::OnCreateMaterial(const std::wstring& id) {
    return id.empty() ? nullptr : new MaterialResource::CQARNMaterial(id);
}

MaterialResource::IQARNImageInfo* CQARNElementFactory::OnCreatePtyImageInfo() {
    return new MaterialResource::CQARNImageInfo;
}

CalculationResource::IQARNHandleCalcuSetting* CQARNElementFactory::OnCreateProjectCalcuSetting() {
    return new CalculationResource::CQARNHandleCalcuSetting;
}

IQARNHandleFloorSetting* CQARNElementFactory::OnCreateProjectFloorSetting() {
    return new CQARNHandleFloorSetting;
}

}  // namespace QARN::Product
