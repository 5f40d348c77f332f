/*
 * Adds geometry elements to the section's own list, singly or many at once, through the shared
 * container helpers.
 */
#include "Interface/Model/QARNGeometryElementSection.h"

#include "Support/Containers.h"

namespace QARN::Interface {

void CQARNGeometryElementSection::AddGeometryElement(Product::CQARNGeometryElement* element) {
    AppendIfAny(*m_elements, element);
}

void CQARNGeometryElementSection::AddGeometryElements(const GeometryElements& elements) {
    AppendAll(*m_elements, elements);
}

}  // namespace QARN::Interface
