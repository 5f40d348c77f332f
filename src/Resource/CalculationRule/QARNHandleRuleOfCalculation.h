/*
 * Declares the handler for one block of calculation rules, with every value kept in a single data
 * member. Codes and the single text have plain setters and getters, while the grouped texts go
 * through numeric identifiers and report whether the identifier was known, apart from the setter
 * of group 3. Three getters return live parts of the block, so it can be changed without going
 * through the setters.
 */
#pragma once

#include <QARNModel/Resource/CalculationRule/IQARNHandleRuleOfCalculation.h>

namespace QARN::CalculationResource {

class CQARNHandleRuleOfCalculation final : public IQARNHandleRuleOfCalculation {
public:
    // Deletes the handler together with its data block, so references obtained from the getters
    // below are no longer valid afterwards.
    void FreeMyself() override { delete this; }
    void SetRuleCode1(std::uint32_t value) override { m_data.RuleCode1 = value; }
    std::uint32_t GetRuleCode1() const override { return m_data.RuleCode1; }
    void SetRuleCode2(std::uint32_t value) override { m_data.RuleCode2 = value; }
    std::uint32_t GetRuleCode2() const override { return m_data.RuleCode2; }
    bool SetRuleTextOfGroup1(std::uint32_t textID, const std::wstring& text) override;
    bool GetRuleTextOfGroup1(std::uint32_t textID, std::wstring& text) const override;
    bool SetRuleTextOfGroup2(std::uint32_t textID, const std::wstring& text) override;
    bool SetGuJinWanGouZengJiaZhi_441201(const std::wstring& key, const std::wstring& value) override;
    bool GetGuJinWanGouZengJiaZhi_441201(const std::wstring& key, std::wstring& value) const override;
    // Returns the list itself with its raw pointers, so entries added or removed here are what the
    // keyed getter sees next.
    std::vector<SQARNValuePair*>& GetAllGuJinWanGouZengJiaZhi_441201() override { return m_data.Group2.StirrupHooks; }
    bool GetRuleTextOfGroup2(std::uint32_t textID, std::wstring& text) const override;
    void SetRuleCode3(std::uint32_t value) override { m_data.RuleCode3 = value; }
    std::uint32_t GetRuleCode3() const override { return m_data.RuleCode3; }
    void SetRuleText(const std::wstring& text) override { m_data.RuleText = text; }
    // Returns a copy, so changing the result does not alter the stored rule text.
    std::wstring GetRuleText() const override { return m_data.RuleText; }
    void SetFixedRulerSetting(bool flag, const std::wstring& text) override;
    bool AddLengthOfFixedRuler(const std::wstring& steelLevel, const std::wstring& key,
                               const std::wstring& length) override;
    // Gives access to the flag, the text and the groups together, and edits to them are seen by
    // the length lookup.
    SQARNFixedRulerSetting& GetFixedRulerSetting() override { return m_data.FixedRulerSetting; }
    void SetRuleCode4(std::uint32_t value) override { m_data.RuleCode4 = value; }
    std::uint32_t GetRuleCode4() const override { return m_data.RuleCode4; }
    void SetRuleTextOfGroup3(std::uint32_t textID, const std::wstring& text) override;
    bool GetRuleTextOfGroup3(std::uint32_t textID, std::wstring& text) const override;
    // Exposes the whole block, including the parts that the other getters return one by one.
    SQARNRuleOfCalculationData& GetRuleOfCalculationData() override { return m_data; }
    SQARNLengthOfFixedRuler* GetLengthOfFixedRulerBySteelLevel(const std::wstring& steelLevel) const override;

private:
    // The only state of the handler. The codes, the texts of the three groups, the pairs and the
    // length groups all live in it, so the methods share no further bookkeeping.
    SQARNRuleOfCalculationData m_data;
};

}  // namespace QARN::CalculationResource
