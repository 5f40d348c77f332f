#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Calculation/IQARNCalcuSettingOfComp.h>

namespace QARN::CalculationResource {

/// Calculation settings of components by identifier, which the item owns.
struct SQARNCalcuSettingItem : NonCopyable {
    ~SQARNCalcuSettingItem() { Free(Settings); }

    std::wstring Name;
    std::map<std::wstring, IQARNCalcuSettingOfComp*> Settings;
};

/// A project calculation setting: named items, which it owns. Names may repeat; the first match wins. Nothing here
/// logs.
class IQARNHandleCalcuSetting {
public:
    virtual void FreeMyself() = 0;

    /// New objects, which are the caller's until they are added, or put into an item.
    virtual SQARNCalcuSettingItem* CreateCalcuSettingItem() const = 0;
    virtual IQARNCalcuSettingOfComp* CreateCalcuSettingOfComp() const = 0;

    /// Takes `item`. Null is ignored.
    virtual void AddCalcuSettingItem(SQARNCalcuSettingItem* item) = 0;

    /// An empty name finds nothing.
    virtual SQARNCalcuSettingItem* GetCalcuSettingItem(const std::wstring& name) const = 0;
    virtual std::list<SQARNCalcuSettingItem*>& GetCalcuSettingItems() = 0;

    /// This attribute starts with all bits set, and is not copied.
    virtual void SetCalcuSettingAttr(std::uint32_t value) = 0;
    virtual std::uint32_t GetCalcuSettingAttr() const = 0;
    virtual void ClearCalcuSettingItems() = 0;

    /// Replaces the items by deep copies. Null changes nothing.
    virtual void CopyFrom(const IQARNHandleCalcuSetting* other) = 0;

    /// The caller owns the copy.
    virtual IQARNHandleCalcuSetting* Clone() const = 0;
    virtual ~IQARNHandleCalcuSetting() = default;
};

}  // namespace QARN::CalculationResource
