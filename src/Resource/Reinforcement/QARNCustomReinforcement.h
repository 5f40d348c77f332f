/*
 * Holds one custom reinforcement: its texts and value, plus owned lists of contents and records.
 * AddNewContent and AddNewRecord return an entry that is already in its list, so the caller edits
 * it in place and does not add it again. The list getters give the live vectors. FreeMyself
 * deletes the object, so it must have been made with new and must not be used afterwards.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Reinforcement/IQARNCustomReinforcement.h>
#include <QARNModel/Values.h>

namespace QARN::ReinforcementResource {

class CQARNCustomReinforcement final : public IQARNCustomReinforcement {
public:
    CQARNCustomReinforcement(const std::wstring& id, const std::wstring& name);

    void FreeMyself() override { delete this; }
    const std::wstring& GetID() const override { return m_id; }
    void SetName(const std::wstring& name) override { m_name = name; }
    std::wstring& GetName() override { return m_name; }
    void SetText3(const std::wstring& text) override { m_text3 = text; }
    std::wstring& GetText3() override { return m_text3; }
    IQARNCustomReinforcementContent* AddNewContent() override;
    SQARNCustomReinforcementRecord* AddNewRecord() override;
    std::vector<IQARNCustomReinforcementContent*>& GetContents() override { return *m_contents; }
    std::vector<SQARNCustomReinforcementRecord*>& GetRecords() override { return *m_records; }
    void SetValue(double value) override { m_value = value; }
    double GetValue() const override { return m_value; }
    bool ClearAll() override;
    std::uint32_t& GetAttr() override { return m_attr; }
    void SetAttr(const std::uint32_t& attr) override { m_attr = attr; }

private:
    std::wstring m_id;
    std::wstring m_name;
    std::wstring m_text3;
    Owning<std::vector<IQARNCustomReinforcementContent*>> m_contents;
    Owning<std::vector<SQARNCustomReinforcementRecord*>> m_records;
    // Minus one until SetValue is called; GetValue returns it as it is.
    double m_value = -1;
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::ReinforcementResource
