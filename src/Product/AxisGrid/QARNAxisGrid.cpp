/*
 * Holds a grid's identifier, the identifier of its template and a pointer to that template, and
 * makes new label and axis line records. These are not attached to the grid by being made, so the
 * caller has to hand them in separately.
 */
#include <QARNModel/Product/AxisGrid/QARNAxisGrid.h>

namespace QARN::Product {

// Null returns false and leaves the present template, so this can exchange a template but not
// remove it.
bool CQARNAxisGrid::SetAxisGridTemplate(CQARNAxisGridTemplate* gridTemplate) {
    if (gridTemplate) {
        m_template = gridTemplate;
    }
    return gridTemplate != nullptr;
}

SQARNLabelGeoInfoOfArcAxis* CQARNAxisGrid::OnCreateGeoInfoForLabelOfArcAxis() const {
    return new SQARNLabelGeoInfoOfArcAxis;
}

SQARNLabelGeoInfoOfLineAxis* CQARNAxisGrid::OnCreateGeoInfoForLabelOfLineAxis() const {
    return new SQARNLabelGeoInfoOfLineAxis;
}

SQARNAxisLineRecord* CQARNAxisGrid::OnCreateGeoInfoForAxisLine() const {
    return new SQARNAxisLineRecord;
}

CQARNAxisGrid::CQARNAxisGrid(const std::wstring& id, const std::wstring& templateID,
                             CQARNAxisGridTemplate* gridTemplate)
    : m_id(id), m_templateID(templateID), m_template(gridTemplate) {}

}  // namespace QARN::Product
