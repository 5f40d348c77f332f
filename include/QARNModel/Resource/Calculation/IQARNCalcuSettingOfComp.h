#pragma once

#include <cstdint>
#include <string>

#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

/// A component's own calculation settings: values by identifier. An empty identifier is logged and refused.
class IQARNCalcuSettingOfComp {
public:
    virtual void FreeMyself() = 0;
    virtual bool SetCalcuSetting(const std::wstring& id, const std::wstring& value) = 0;

    /// Empty when there is no such setting.
    virtual const std::wstring& GetConcreteCalcuSetting(const std::wstring& id) const = 0;
    virtual TextMap& GetCalcuSettings() = 0;
    virtual bool RemoveConcreteCalcuSetting(const std::wstring& id) = 0;
    virtual void ClearCalcuSettings() = 0;
    virtual std::uint32_t& GetAttr() = 0;
    virtual void SetAttr(const std::uint32_t& attr) = 0;

    /// Replaces the settings. Null empties them.
    virtual void CopyFrom(const IQARNCalcuSettingOfComp* other) = 0;

    /// The caller owns the copy.
    virtual IQARNCalcuSettingOfComp* Clone() const = 0;
    virtual ~IQARNCalcuSettingOfComp() = default;
};

}  // namespace QARN::CalculationResource
