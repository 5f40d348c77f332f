#pragma once

#include <QARNModel/Product/Drawing/QARNGeometryElement.h>

#include "QARNModel/Identifiers.h"
#include "Support/Owned.h"

namespace QARN::Product {

// What `Clone` and `CopyFrom` of all drawing elements share.

template <class Element>
CQARNGeometryElement* CloneElement(const Element& original) {
    auto clone = MakeOwned<Element>(CreateGUIDString());
    clone->CopyFrom(&original);
    return clone.release();
}

/// `source` if `target` may copy from it: another element of its class that has the class's own type. Else null.
template <class Element>
const Element* CopySourceFor(const Element& target, const CQARNGeometryElement* source) {
    const Element* const element = Element::cast(source);
    return element && element != &target && element->GetElementType() == Element::kType ? element : nullptr;
}

}  // namespace QARN::Product
