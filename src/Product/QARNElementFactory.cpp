#include <QARNModel/Product/Component/QARNDomainComponents.h>
#include <QARNModel/Product/QARNElementFactory.h>

namespace QARN::Product {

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
        return new CQARNMEPComponent(type, id, domain);
    case DomainResource::EQARNDomainType::Decoration:
        return new CQARNDecorateComponent(type, id);
    case DomainResource::EQARNDomainType::Steel:
        return new CQARNSteelComponent(type, id);
    case DomainResource::EQARNDomainType::None:
        break;
    }
    return nullptr;
}

}  // namespace QARN::Product
