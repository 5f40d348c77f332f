/*
 * Keeps the axis line records of an arc grid in one map for each kind and its labels in two lists,
 * passing each call on to the shared map helpers. A kind without a map makes storing, getting and
 * removing fail without a log entry.
 */
#include <QARNModel/Product/AxisGrid/QARNArcAxisGrid.h>

#include "Product/AxisGrid/MapsByKind.h"

namespace QARN::Product {

void CQARNArcAxisGrid::FreeMyself() {
    delete this;
}

// An identifier that is already in the map keeps its first record, and the call returns false
// without storing the new one.
bool CQARNArcAxisGrid::StoreGeoInfoForAxisLine(int kind, const std::wstring& id, SQARNAxisLineRecord* record) {
    return StoreRecord(MapOfKind(m_data.AxisLinesOfKind, kind), id, record);
}

// If only kinds 0 to 2 have maps, kind 9 gives the map of kind 2, and changes made through the
// reference land there.
AxisLineMap& CQARNArcAxisGrid::GetGeoInfosForAxisLine(int kind) {
    return MapOfKindOrLast(m_data.AxisLinesOfKind, kind);
}

SQARNAxisLineRecord* CQARNArcAxisGrid::GetGeoInfoForAxisLine(int kind, const std::wstring& id) const {
    return GetRecord(MapOfKind(m_data.AxisLinesOfKind, kind), id);
}

bool CQARNArcAxisGrid::RemoveGeoInfoForAxisLine(int kind, const std::wstring& id) {
    return RemoveRecord(MapOfKind(m_data.AxisLinesOfKind, kind), id);
}

bool CQARNArcAxisGrid::AddGeoInfoForLabelOfLineAxis(SQARNLabelGeoInfoOfLineAxis* label) {
    return AddLabel(*m_data.LineAxisLabels, label);
}

bool CQARNArcAxisGrid::AddGeoInfoForLabelOfArcAxis(SQARNLabelGeoInfoOfArcAxis* label) {
    return AddLabel(*m_data.ArcAxisLabels, label);
}

}  // namespace QARN::Product
