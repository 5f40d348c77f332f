/*
 * Declares the handler for setting items, which holds them by pointer in an owning list next to
 * one attribute value. An item takes part in lookup and copying once it is in that list.
 */
#pragma once

#include <QARNModel/Resource/Calculation/IQARNHandleCalcuSetting.h>

namespace QARN::CalculationResource {

class CQARNHandleCalcuSetting final : public IQARNHandleCalcuSetting {
public:
    void FreeMyself() override { delete this; }
    // The new item belongs to no list until the caller passes it to AddCalcuSettingItem.
    SQARNCalcuSettingItem* CreateCalcuSettingItem() const override { return new SQARNCalcuSettingItem; }
    IQARNCalcuSettingOfComp* CreateCalcuSettingOfComp() const override;
    void AddCalcuSettingItem(SQARNCalcuSettingItem* item) override;
    SQARNCalcuSettingItem* GetCalcuSettingItem(const std::wstring& name) const override;
    std::list<SQARNCalcuSettingItem*>& GetCalcuSettingItems() override { return *m_items; }
    void SetCalcuSettingAttr(std::uint32_t value) override { m_attr = value; }
    std::uint32_t GetCalcuSettingAttr() const override { return m_attr; }
    void ClearCalcuSettingItems() override { m_items.Clear(); }
    void CopyFrom(const IQARNHandleCalcuSetting* other) override;
    IQARNHandleCalcuSetting* Clone() const override;

private:
    Owning<std::list<SQARNCalcuSettingItem*>> m_items;
    // CopyFrom leaves this out: a handler set to 5 has a clone that reads 0xFFFFFFFF.
    std::uint32_t m_attr = 0xFFFFFFFF;
};

}  // namespace QARN::CalculationResource
