/*
 * Manages a list of named setting items: it creates component settings, appends and finds items,
 * and copies the whole list into another handler.
 */
#include "Resource/Calculation/QARNHandleCalcuSetting.h"

#include "Resource/Calculation/QARNCalcuSettingOfComp.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::CalculationResource {

IQARNCalcuSettingOfComp* CQARNHandleCalcuSetting::CreateCalcuSettingOfComp() const {
    return new CQARNCalcuSettingOfComp;
}

void CQARNHandleCalcuSetting::AddCalcuSettingItem(SQARNCalcuSettingItem* item) {
    AppendIfAny(*m_items, item);
}

SQARNCalcuSettingItem* CQARNHandleCalcuSetting::GetCalcuSettingItem(const std::wstring& name) const {
    // An item whose own name is empty can be in the list but is never found here.
    return name.empty() ? nullptr : Find(*m_items, name, &SQARNCalcuSettingItem::Name);
}

void CQARNHandleCalcuSetting::CopyFrom(const IQARNHandleCalcuSetting* other) {
    // Null leaves the present items alone. Without the self test, Clear would empty the source
    // before it is read.
    if (!other || other == this) {
        return;
    }
    m_items.Clear();
    for (const SQARNCalcuSettingItem* const original : ForReading(*other).GetCalcuSettingItems()) {
        // The list is open to callers and may hold null entries, which the copy drops.
        if (original) {
            SQARNCalcuSettingItem& item = *AppendNew(*m_items);
            item.Name = original->Name;
            InsertCopies(item.Settings, original->Settings);
        }
    }
}

IQARNHandleCalcuSetting* CQARNHandleCalcuSetting::Clone() const {
    // The clone receives the items but not the attribute, which keeps its initial value.
    auto clone = MakeOwned<CQARNHandleCalcuSetting>();
    clone->CopyFrom(this);
    return clone.release();
}

}  // namespace QARN::CalculationResource
