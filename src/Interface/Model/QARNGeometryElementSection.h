/*
 * Holds geometry elements in one owning list, which callers may fill, read by reference, clear or
 * detach.
 */
#pragma once

#include <QARNModel/Interface/Model/IQARNGeometryElementSection.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNGeometryElementSection final : public IQARNGeometryElementSection {
public:
    void FreeMyself() override { delete this; }
    void AddGeometryElement(Product::CQARNGeometryElement* element) override;
    void SetGeometryElements(const GeometryElements& elements) override { *m_elements = elements; }
    GeometryElements& GetGeometryElements() override { return *m_elements; }
    void ClearGeometryElements() override { m_elements.Clear(); }
    // After detaching, the section no longer owns the elements, so whoever took them must release
    // them.
    void DetachGeometryElements() override { m_elements.Detach(); }
    void AddGeometryElements(const GeometryElements& elements) override;

private:
    Owning<GeometryElements> m_elements;
};

}  // namespace QARN::Interface
