/*
 * Adds component identifiers to a group; an empty one is refused, while a repeated one still
 * returns true.
 */
#include "Resource/Group/QARNComponentGroup.h"

#include "Support/Containers.h"

namespace QARN::ComponentGroup {

bool CQARNComponentGroup::AddComponentID(const std::wstring& id) {
    if (id.empty()) {
        return false;
    }
    AppendUnique(m_componentIDs, id);
    return true;
}

}  // namespace QARN::ComponentGroup
