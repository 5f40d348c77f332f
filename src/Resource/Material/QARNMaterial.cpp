/*
 * Reads and writes a material's numbered properties, collects further property maps and clones the
 * whole.
 */
#include "Resource/Material/QARNMaterial.h"

#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::MaterialResource {

void CQARNMaterial::SetProperty(int key, const std::wstring& text) {
    // An empty text is ignored and cannot clear a property: once key 5 holds "a", setting it to an
    // empty text leaves "a".
    if (!text.empty()) {
        m_properties.insert_or_assign(key, text);
    }
}

std::wstring CQARNMaterial::GetProperty(int key) const {
    return OrEmpty(Find(m_properties, key));
}

void CQARNMaterial::AddPropertyMap(TextTable* map) {
    AppendIfAny(*m_propertyMaps, map);
}

IQARNMaterial* CQARNMaterial::Clone() const {
    // The source's name is not copied, so the caller has to name the clone.
    auto clone = MakeOwned<CQARNMaterial>(L"");
    clone->m_properties = m_properties;
    // Copies the maps themselves, since sharing the pointers would give them two owners.
    AssignCopies(*clone->m_propertyMaps, *m_propertyMaps);
    clone->m_appearance = m_appearance;
    return clone.release();
}

}  // namespace QARN::MaterialResource
