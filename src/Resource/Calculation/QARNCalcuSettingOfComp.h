/*
 * Declares a map of text settings with an attribute word beside it, both open to change through
 * references.
 */
#pragma once

#include <QARNModel/Resource/Calculation/IQARNCalcuSettingOfComp.h>

namespace QARN::CalculationResource {

class CQARNCalcuSettingOfComp final : public IQARNCalcuSettingOfComp {
public:
    // Requires an object made with new; no pointer or reference into it may be used afterwards.
    void FreeMyself() override { delete this; }
    bool SetCalcuSetting(const std::wstring& id, const std::wstring& value) override;
    const std::wstring& GetConcreteCalcuSetting(const std::wstring& id) const override;
    // Entries written through this reference bypass the empty ID check of SetCalcuSetting.
    TextMap& GetCalcuSettings() override { return m_settings; }
    bool RemoveConcreteCalcuSetting(const std::wstring& id) override;
    void ClearCalcuSettings() override { m_settings.clear(); }
    std::uint32_t& GetAttr() override { return m_attr; }
    void SetAttr(const std::uint32_t& attr) override { m_attr = attr; }
    void CopyFrom(const IQARNCalcuSettingOfComp* other) override;
    IQARNCalcuSettingOfComp* Clone() const override;

private:
    TextMap m_settings;
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::CalculationResource
