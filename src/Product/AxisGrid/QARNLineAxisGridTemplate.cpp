/*
 * Keeps the parameter records of a line grid template in one map for each kind, and in each map by
 * serial number. The kind picks the map, and the serial then picks the record.
 */
#include <QARNModel/Product/AxisGrid/QARNLineAxisGridTemplate.h>

#include "Product/AxisGrid/MapsByKind.h"

namespace QARN::Product {

void CQARNLineAxisGridTemplate::FreeMyself() {
    delete this;
}

// Serials start at 1, since 0 means no key and is refused. A serial in use keeps its record and
// returns false.
bool CQARNLineAxisGridTemplate::StoreParamSetOfAxisGrid(std::uint32_t kind, std::uint32_t serial,
                                                        SQARNAxisGridParamRecord* record) {
    return StoreRecord(MapOfKind(m_paramsOfKind, kind), serial, record);
}

SQARNAxisGridParamRecord* CQARNLineAxisGridTemplate::GetParamSetOfAxisGrid(std::uint32_t kind,
                                                                           std::uint32_t serial) const {
    return GetRecord(MapOfKind(m_paramsOfKind, kind), serial);
}

AxisGridParamMap& CQARNLineAxisGridTemplate::GetParamSetsOfAxisGrid(std::uint32_t kind) {
    return MapOfKindOrLast(m_paramsOfKind, kind);
}

bool CQARNLineAxisGridTemplate::RemoveParamSetOfAxisGrid(std::uint32_t kind, std::uint32_t serial) {
    return RemoveRecord(MapOfKind(m_paramsOfKind, kind), serial);
}

// Value1 and Value3 start at 1 here, whereas the arc template's records are made with the type's
// own defaults.
SQARNAxisGridParamRecord* CQARNLineAxisGridTemplate::OnCreateParamSetOfAxisGrid() const {
    return new SQARNAxisGridParamRecord{.Value1 = 1, .Value3 = 1};
}

}  // namespace QARN::Product
