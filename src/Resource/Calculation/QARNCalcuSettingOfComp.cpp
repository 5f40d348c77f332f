/*
 * Keeps the settings of one component as a map from ID to text. The methods that take an ID log
 * and refuse an empty one before they touch the map.
 */
#include "Resource/Calculation/QARNCalcuSettingOfComp.h"

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::CalculationResource {

bool CQARNCalcuSettingOfComp::SetCalcuSetting(const std::wstring& id, const std::wstring& value) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    // Setting a known ID again replaces its value.
    m_settings.insert_or_assign(id, value);
    return true;
}

const std::wstring& CQARNCalcuSettingOfComp::GetConcreteCalcuSetting(const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return Empty<std::wstring>();
    }
    return OrEmpty(Find(m_settings, id));
}

bool CQARNCalcuSettingOfComp::RemoveConcreteCalcuSetting(const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(m_settings, id);
}

void CQARNCalcuSettingOfComp::CopyFrom(const IQARNCalcuSettingOfComp* other) {
    // A null source empties the settings. The attribute is not copied, so a clone starts with
    // kDefaultAttr.
    m_settings = other ? ForReading(*other).GetCalcuSettings() : Empty<TextMap>();
}

IQARNCalcuSettingOfComp* CQARNCalcuSettingOfComp::Clone() const {
    auto clone = MakeOwned<CQARNCalcuSettingOfComp>();
    clone->CopyFrom(this);
    // Ownership passes to the caller, who ends it with FreeMyself.
    return clone.release();
}

}  // namespace QARN::CalculationResource
