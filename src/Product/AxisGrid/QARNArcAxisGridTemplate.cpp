/*
 * Holds the settings of an arc grid template: an option and a mode, which are normalised on the
 * way in, and two maps of parameter records, one for central angles and one for depths. Serial 0
 * counts as no key, so storing or getting under it is logged and refused. A serial already in use
 * keeps its first record.
 */
#include <QARNModel/Product/AxisGrid/QARNArcAxisGridTemplate.h>

#include "Product/AxisGrid/MapsByKind.h"
#include "QARNModel/Refusal.h"

namespace QARN::Product {

void CQARNArcAxisGridTemplate::FreeMyself() {
    delete this;
}

// The number counts only with its flag: HasNumber false with Number 5 is stored as Number 0.
void CQARNArcAxisGridTemplate::SetArcOption(const SQARNArcAxisGridOption& option) {
    m_option = {option.Value, option.HasNumber, option.HasNumber ? option.Number : 0};
}

// Outside kWithValue the value is stored as 0, whatever the host passed.
void CQARNArcAxisGridTemplate::SetArcMode(const SQARNArcAxisGridMode& mode) {
    m_mode = {mode.Mode, mode.Mode == SQARNArcAxisGridMode::kWithValue ? mode.Value : 0};
}

// A zero serial or a null record is logged as NullPointer here, but as Invalid in SetParamOfDepth.
bool CQARNArcAxisGridTemplate::SetParamOfCentralAngle(std::uint32_t serial, SQARNAxisGridParamRecord* record) {
    return StoreRecord(&*m_params.CentralAngles, serial, record, Refusal::NullPointer);
}

SQARNAxisGridParamRecord* CQARNArcAxisGridTemplate::GetParamOfCentralAngleBySerialNumber(std::uint32_t serial) const {
    return GetRecord(&*m_params.CentralAngles, serial);
}

bool CQARNArcAxisGridTemplate::SetParamOfDepth(std::uint32_t serial, SQARNAxisGridParamRecord* record) {
    return StoreRecord(&*m_params.Depths, serial, record, Refusal::Invalid);
}

SQARNAxisGridParamRecord* CQARNArcAxisGridTemplate::GetParamOfDepthBySerialNumber(std::uint32_t serial) const {
    return GetRecord(&*m_params.Depths, serial);
}

// The new record is in no map until it is passed to SetParamOfCentralAngle.
SQARNAxisGridParamRecord* CQARNArcAxisGridTemplate::OnCreateParamOfCentralAngle() const {
    return new SQARNAxisGridParamRecord;
}

SQARNAxisGridParamRecord* CQARNArcAxisGridTemplate::OnCreateParamOfDepth() const {
    return new SQARNAxisGridParamRecord;
}

}  // namespace QARN::Product
