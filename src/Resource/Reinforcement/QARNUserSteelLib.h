/*
 * Holds a user steel library: two texts and an owned list of records. Records added with
 * AddSteelRecord are keyed by Name, while GetSteelRecords gives the live vector, where nothing
 * checks the names. FreeMyself deletes the object itself.
 */
#pragma once

#include <QARNModel/Resource/Reinforcement/IQARNUserSteelLib.h>

namespace QARN::ReinforcementResource {

class CQARNUserSteelLib final : public IQARNUserSteelLib {
public:
    std::wstring& GetText1() override { return m_text1; }
    void SetText1(const std::wstring& text) override { m_text1 = text; }
    std::wstring& GetLibName() override { return m_libName; }
    void SetLibName(const std::wstring& name) override { m_libName = name; }
    bool AddSteelRecord(SQARNUserSteelRecord* record) override;
    std::vector<SQARNUserSteelRecord*>& GetSteelRecords() override { return *m_records; }
    void FreeMyself() override { delete this; }

private:
    Owning<std::vector<SQARNUserSteelRecord*>> m_records;
    std::wstring m_text1;
    std::wstring m_libName;
};

}  // namespace QARN::ReinforcementResource
