/*
 * Appends a copy of a row to one of four lists, which are made when their first row arrives.
 */
#include "Resource/Material/QARNHandleMaterialProperty.h"

#include "Support/Containers.h"
#include "Support/Owned.h"

namespace QARN::CalculationResource {

void CQARNHandleMaterialProperty::AddPropertyItem3(const SQARNMaterialPropertyItem3& row) {
    // Passing true asks for the list to be created when it is absent, which is why the result is
    // dereferenced without a null test.
    AppendNew(*GetOrCreate(m_items3, true), row);
}

void CQARNHandleMaterialProperty::AddPropertyItem4(const SQARNMaterialPropertyItem4& row) {
    AppendNew(*GetOrCreate(m_items4, true), row);
}

void CQARNHandleMaterialProperty::AddPropertyItem6(const SQARNMaterialPropertyItem6& row) {
    AppendNew(*GetOrCreate(m_items6, true), row);
}

void CQARNHandleMaterialProperty::AddPropertyItem7(const SQARNMaterialPropertyItem7& row) {
    AppendNew(*GetOrCreate(m_items7, true), row);
}

}  // namespace QARN::CalculationResource
