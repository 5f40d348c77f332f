/*
 * Base copying and comparison of profiles cover the name alone; a null argument receives nothing
 * and equals nothing.
 */
#include <QARNModel/Resource/Profile/QARNProfile.h>

namespace QARN::ProfileResource {

void CQARNProfile::CopyTo(CQARNProfile* destination) const {
    if (destination) {
        destination->m_name = m_name;
    }
}

bool CQARNProfile::IsEqual(const CQARNProfile* other) const {
    return other && other->m_name == m_name;
}

}  // namespace QARN::ProfileResource
