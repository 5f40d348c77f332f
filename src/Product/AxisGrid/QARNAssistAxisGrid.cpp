/*
 * Carries an identifier, a name and one axis line record, which the setter can exchange but not
 * clear, since null is refused with false.
 */
#include <QARNModel/Product/AxisGrid/QARNAssistAxisGrid.h>

#include "Support/Owned.h"

namespace QARN::Product {

CQARNAssistAxisGrid::CQARNAssistAxisGrid(const std::wstring& id, const std::wstring& name, SQARNAxisLineRecord* record)
    : m_id(id), m_name(name), m_record(record) {}

void CQARNAssistAxisGrid::FreeMyself() {
    delete this;
}

bool CQARNAssistAxisGrid::SetGeoInfoForAxisLine(SQARNAxisLineRecord* record) {
    if (record) {
        ReplaceAndHandBack(m_record, record);
    }
    return record != nullptr;
}

// The new record is not attached to the grid; SetGeoInfoForAxisLine does that.
SQARNAxisLineRecord* CQARNAssistAxisGrid::OnCreateGeoInfoForAxisLine() const {
    return new SQARNAxisLineRecord;
}

}  // namespace QARN::Product
