/*
 * Records invalid data ids and lists, ignoring empty input without a log entry.
 */
#include "Interface/Project/QARNInvalidDataMgr.h"

namespace QARN::Interface {

void CQARNInvalidDataMgr::AddInvalidData(int key, const std::wstring& id) {
    // Testing first keeps m_ids[key] from adding an empty vector for an ignored id.
    if (!id.empty()) {
        m_ids[key].push_back(id);
    }
}

void CQARNInvalidDataMgr::SetInvalidDataList(const std::wstring& key, const std::list<std::wstring>& values) {
    // An empty list cannot blank a key: the list stored before stays.
    if (!key.empty() && !values.empty()) {
        m_lists.insert_or_assign(key, values);
    }
}

void CQARNInvalidDataMgr::ClearInvalidData() {
    m_ids.clear();
    m_pairs.clear();
}

}  // namespace QARN::Interface
