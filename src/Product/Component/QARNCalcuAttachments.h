/*
 * Lets a component keep four optional attachments behind one pointer, so that a component without
 * them carries no more than that.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Reinforcement/QARNReinforcement.h>

#include "Resource/Calculation/QARNCalcuSettingOfComp.h"
#include "Resource/Calculation/QARNMaoGuDaJieShuXing.h"
#include "Resource/Reinforcement/QARNOtherReinforcementProperty.h"

namespace QARN::Product {

// A null member has not been created yet or has been released; the component's getters can create
// it.
struct SQARNCalcuAttachments {
    // Released from the last to the first.
    Owned<ReinforcementResource::CQARNReinforcement> Reinforcement;
    Owned<ReinforcementResource::CQARNOtherReinforcementProperty> OtherReinforcement;
    Owned<CalculationResource::CQARNMaoGuDaJieShuXing> MaoGuDaJie;
    // Moving a declaration changes the release order.
    Owned<CalculationResource::CQARNCalcuSettingOfComp> CalcuSetting;
};

}  // namespace QARN::Product
