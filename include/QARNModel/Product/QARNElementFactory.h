#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Product/Component/QARNComponentElement.h>
#include <QARNModel/Product/Component/QARNTemplateComponent.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>
#include <QARNModel/Product/Setting/IQARNHandleFloorSetting.h>
#include <QARNModel/Resource/Calculation/IQARNHandleCalcuSetting.h>
#include <QARNModel/Resource/Material/IQARNImageInfo.h>
#include <QARNModel/Resource/Material/IQARNImageTexture.h>
#include <QARNModel/Resource/Material/IQARNMaterial.h>
#include <QARNModel/Resource/QARNDomainType.h>

namespace QARN::Product {

/// Makes objects that are stored nowhere. The caller hands each to a storing operation or frees it with `FreeMyself`.
/// Nothing here logs.
class QARN_API CQARNElementFactory {
public:
    /// A component of the domain's class. Null for an empty identifier, the type `None` or an unknown domain.
    static CQARNComponentElement* OnCreateComponent(const std::wstring& id, DomainResource::EQARNDomainType domain,
                                                    EQARNComponentType type);

    /// A drawing element for the six drawing types, whatever the domain, and else what `OnCreateComponent` gives.
    /// Null for an empty identifier.
    static CQARNElement* OnCreateEntityElement(const std::wstring& id, DomainResource::EQARNDomainType domain,
                                               EQARNComponentType type);

    /// Accepts every identifier and type.
    static CQARNTemplateComponent* OnCreateTemplateComponent(const std::wstring& id, EQARNComponentType type);

    /// The identifier becomes the name. Null for an empty one.
    static MaterialResource::IQARNImageTexture* OnCreateImageTexture(const std::wstring& id);
    static MaterialResource::IQARNMaterial* OnCreateMaterial(const std::wstring& id);

    static MaterialResource::IQARNImageInfo* OnCreatePtyImageInfo();
    static CalculationResource::IQARNHandleCalcuSetting* OnCreateProjectCalcuSetting();
    static IQARNHandleFloorSetting* OnCreateProjectFloorSetting();
};

}  // namespace QARN::Product
