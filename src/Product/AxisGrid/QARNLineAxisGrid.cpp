/*
 * Keeps the axis line records of a line grid in one map for each kind, and its labels in a single
 * list. Empty identifiers and null pointers are refused with a log entry, while a kind without a
 * map fails silently.
 */
#include <QARNModel/Product/AxisGrid/QARNLineAxisGrid.h>

#include "Product/AxisGrid/MapsByKind.h"

namespace QARN::Product {

void CQARNLineAxisGrid::FreeMyself() {
    delete this;
}

bool CQARNLineAxisGrid::StoreGeoParamSetOfAxisGrid(std::uint32_t kind, const std::wstring& id,
                                                   SQARNAxisLineRecord* record) {
    return StoreRecord(MapOfKind(m_data.AxisLinesOfKind, kind), id, record);
}

// A kind without a map gets the last map, so additions made through the reference end up among
// another kind's records.
AxisLineMap& CQARNLineAxisGrid::GetGeoParamSetsOfAxisGrid(std::uint32_t kind) {
    return MapOfKindOrLast(m_data.AxisLinesOfKind, kind);
}

SQARNAxisLineRecord* CQARNLineAxisGrid::GetGeoParamSetOfAxisGrid(std::uint32_t kind, const std::wstring& id) const {
    return GetRecord(MapOfKind(m_data.AxisLinesOfKind, kind), id);
}

bool CQARNLineAxisGrid::RemoveGeoParamSetOfAxisGrid(std::uint32_t kind, const std::wstring& id) {
    return RemoveRecord(MapOfKind(m_data.AxisLinesOfKind, kind), id);
}

// A label already in the list returns false without a log entry.
bool CQARNLineAxisGrid::AddGeoInfoForLabelOfLineAxis(SQARNLabelGeoInfoOfLineAxis* label) {
    return AddLabel(*m_data.LineAxisLabels, label);
}

}  // namespace QARN::Product
