#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QARNModel/Resource/Reinforcement/IQARNCustomReinforcementContent.h>

namespace QARN::ReinforcementResource {

struct SQARNCustomReinforcementRecord {
    std::wstring Text1;
    std::wstring Text2;
    double Value1 = 0;
    double Value2 = 0;
    double Value3 = 0;
};

/// The reinforcement of a custom profile. It owns its contents and records.
class IQARNCustomReinforcement {
public:
    virtual void FreeMyself() = 0;
    virtual const std::wstring& GetID() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual std::wstring& GetName() = 0;
    virtual void SetText3(const std::wstring& text) = 0;
    virtual std::wstring& GetText3() = 0;
    virtual IQARNCustomReinforcementContent* AddNewContent() = 0;
    virtual SQARNCustomReinforcementRecord* AddNewRecord() = 0;
    virtual std::vector<IQARNCustomReinforcementContent*>& GetContents() = 0;
    virtual std::vector<SQARNCustomReinforcementRecord*>& GetRecords() = 0;

    /// The value starts at -1.
    virtual void SetValue(double value) = 0;
    virtual double GetValue() const = 0;

    /// Frees the contents and the records. Always true.
    virtual bool ClearAll() = 0;
    virtual std::uint32_t& GetAttr() = 0;
    virtual void SetAttr(const std::uint32_t& attr) = 0;
    virtual ~IQARNCustomReinforcement() = default;
};

}  // namespace QARN::ReinforcementResource
