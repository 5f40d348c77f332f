/*
 * Declares the store of edition records, an Owning map from integer key to record pointer. The
 * recording calls return false for the invalid key, and GetEditionInfo returns a pointer that
 * callers may read or edit but do not own.
 */
#pragma once

#include <QARNModel/Interface/Project/IQARNProjectEditionMgr.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNProjectEditionMgr final : public IQARNProjectEditionMgr {
public:
    void FreeMyself() override { delete this; }
    bool RecordCreatedInfo(int key, const std::wstring& text1, const std::wstring& text2,
                           const std::wstring& text3) override;
    bool RecordLastRepairedInfo(int key, const std::wstring& text1, const std::wstring& text2,
                                const std::wstring& text3, EQARNPruductType product) override;
    // The pointer must not be used after RemoveEditionInfo for that key or after
    // ClearEditionInfos.
    SQARNProjectEditionInfo* GetEditionInfo(int key) const override;
    std::map<int, SQARNProjectEditionInfo*>& GetEditionInfos() override { return *m_editions; }
    bool RemoveEditionInfo(int key) override;
    void ClearEditionInfos() override { m_editions.Clear(); }

private:
    Owning<std::map<int, SQARNProjectEditionInfo*>> m_editions;
};

}  // namespace QARN::Interface
