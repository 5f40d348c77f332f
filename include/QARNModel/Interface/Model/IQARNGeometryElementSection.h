#pragma once

#include <list>

#include <QARNModel/Product/Drawing/QARNGeometryElement.h>

namespace QARN::Interface {

using GeometryElements = std::list<Product::CQARNGeometryElement*>;

/// The drawing elements that belong to no component. The section owns them, and does not look for duplicates.
class IQARNGeometryElementSection {
public:
    virtual void FreeMyself() = 0;

    /// Takes `element`. Null is ignored.
    virtual void AddGeometryElement(Product::CQARNGeometryElement* element) = 0;

    /// Takes the elements; those held before are not freed.
    virtual void SetGeometryElements(const GeometryElements& elements) = 0;
    virtual GeometryElements& GetGeometryElements() = 0;
    virtual void ClearGeometryElements() = 0;

    /// Empties the section and frees nothing: the elements pass to the caller.
    virtual void DetachGeometryElements() = 0;

    /// Takes the elements, nulls included.
    virtual void AddGeometryElements(const GeometryElements& elements) = 0;
    virtual ~IQARNGeometryElementSection() = default;
};

}  // namespace QARN::Interface
