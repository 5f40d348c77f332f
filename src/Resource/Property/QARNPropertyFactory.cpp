/*
 * Creates the property class for a kind; each class stores that same kind in its base.
 */
#include "Resource/Property/QARNPropertyFactory.h"

namespace QARN::PropertyResource {

// The name isn't checked: an empty one still gives a property, but AddSubProperty will refuse it
// later.
CQARNProperty* CQARNPropertyFactory::CreatePropertyByKind(EQARNPropertyType kind, const std::wstring& name) {
    switch (kind) {
    case EQARNPropertyType::SingleValue:
        return new CQARNPropertySingleValue(name);
    case EQARNPropertyType::TableValue:
        return new CQARNPropertyTableValue(name);
    case EQARNPropertyType::ReferenceValue:
        return new CQARNPropertyReferenceValue(name);
    case EQARNPropertyType::ListValue:
        return new CQARNPropertyListValue(name);
    case EQARNPropertyType::BoundedValue:
        return new CQARNPropertyBoundedValue(name);
    case EQARNPropertyType::EnumeratedValue:
        return new CQARNPropertyEnumeratoredValue(name);
    case EQARNPropertyType::Complex:
        return new CQARNComplexProperty(name);
    }
    // Reached for a value outside the listed kinds, for example one cast from an integer.
    return nullptr;
}

}  // namespace QARN::PropertyResource
