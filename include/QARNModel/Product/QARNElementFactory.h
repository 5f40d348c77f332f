#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Product/Component/QARNComponentElement.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Resource/QARNDomainType.h>

namespace QARN::Product {

/// Makes objects that are stored nowhere. The caller hands each to a storing operation or frees it with `FreeMyself`.
/// Nothing here logs.
class QARN_API CQARNElementFactory {
public:
    /// A component of the domain's class. Null for an empty identifier, the type `None` or an unknown domain.
    static CQARNComponentElement* OnCreateComponent(const std::wstring& id, DomainResource::EQARNDomainType domain,
                                                    EQARNComponentType type);
};

}  // namespace QARN::Product
