#pragma once

#include <string>

#include <QARNModel/Resource/Property/QARNProperty.h>

namespace QARN::PropertyResource {

class CQARNPropertyFactory {
public:
    /// A new property, which the caller owns. Null for an unknown kind.
    static CQARNProperty* CreatePropertyByKind(EQARNPropertyType kind, const std::wstring& name);
};

}  // namespace QARN::PropertyResource
