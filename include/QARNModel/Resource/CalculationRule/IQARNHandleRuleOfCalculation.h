#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/CalculationRule/QARNLengthOfFixedRuler.h>
#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

// In the three groups, each text is named after its text identifier.

struct SQARNRuleTextGroup1 {
    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
    std::wstring Text4{};
};

struct SQARNRuleTextGroup2 : NonCopyable {
    ~SQARNRuleTextGroup2() { Free(StirrupHooks); }

    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
    std::wstring Text5{};
    std::wstring Text6{};
    std::vector<SQARNValuePair*> StirrupHooks;  ///< owned
};

struct SQARNRuleTextGroup3 {
    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
    std::wstring Text4{};
    std::wstring Text5{};
};

struct SQARNFixedRulerSetting : NonCopyable {
    ~SQARNFixedRulerSetting() { Free(Groups); }

    bool Flag = false;
    FixedRulerGroups Groups;  ///< owned
    std::wstring Text;
};

struct SQARNRuleOfCalculationData {
    std::uint32_t RuleCode1 = 0;
    std::uint32_t RuleCode2 = 0;
    SQARNRuleTextGroup1 Group1;
    SQARNRuleTextGroup2 Group2;
    std::uint32_t RuleCode3 = 0;
    std::wstring RuleText;
    SQARNFixedRulerSetting FixedRulerSetting;
    std::uint32_t RuleCode4 = 0;
    SQARNRuleTextGroup3 Group3;
};

/// The general rules of the rebar calculation. An unknown text identifier and a taken key give false, and a miss leaves
/// an out argument unchanged. An empty key or steel level is logged and refused.
class IQARNHandleRuleOfCalculation {
public:
    virtual void FreeMyself() = 0;
    virtual void SetRuleCode1(std::uint32_t value) = 0;
    virtual std::uint32_t GetRuleCode1() const = 0;
    virtual void SetRuleCode2(std::uint32_t value) = 0;
    virtual std::uint32_t GetRuleCode2() const = 0;
    virtual bool SetRuleTextOfGroup1(std::uint32_t textID, const std::wstring& text) = 0;
    virtual bool GetRuleTextOfGroup1(std::uint32_t textID, std::wstring& text) const = 0;
    virtual bool SetRuleTextOfGroup2(std::uint32_t textID, const std::wstring& text) = 0;

    /// The lengths that stirrup hooks add, by key.
    virtual bool SetGuJinWanGouZengJiaZhi_441201(const std::wstring& key, const std::wstring& value) = 0;
    virtual bool GetGuJinWanGouZengJiaZhi_441201(const std::wstring& key, std::wstring& value) const = 0;
    virtual std::vector<SQARNValuePair*>& GetAllGuJinWanGouZengJiaZhi_441201() = 0;

    virtual bool GetRuleTextOfGroup2(std::uint32_t textID, std::wstring& text) const = 0;
    virtual void SetRuleCode3(std::uint32_t value) = 0;
    virtual std::uint32_t GetRuleCode3() const = 0;
    virtual void SetRuleText(const std::wstring& text) = 0;
    virtual std::wstring GetRuleText() const = 0;

    /// The groups stay.
    virtual void SetFixedRulerSetting(bool flag, const std::wstring& text) = 0;

    /// Makes the group when it is missing.
    virtual bool AddLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key,
                                       const std::wstring& length) = 0;
    virtual SQARNFixedRulerSetting& GetFixedRulerSetting() = 0;
    virtual void SetRuleCode4(std::uint32_t value) = 0;
    virtual std::uint32_t GetRuleCode4() const = 0;
    virtual void SetRuleTextOfGroup3(std::uint32_t textID, const std::wstring& text) = 0;
    virtual bool GetRuleTextOfGroup3(std::uint32_t textID, std::wstring& text) const = 0;
    virtual SQARNRuleOfCalculationData& GetRuleOfCalculationData() = 0;
    virtual SQARNLengthOfFixedRuler* GetLengthOfFixedRulerBySteelLevel(const std::wstring& steelLevel) const = 0;
    virtual ~IQARNHandleRuleOfCalculation() = default;
};

}  // namespace QARN::CalculationResource
