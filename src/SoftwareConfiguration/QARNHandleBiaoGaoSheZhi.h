/*
 * Declares the store of root lists by category, whose getters hand out live pointers and
 * references into the map, so a caller's pointer is good only until its entry is removed.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/SoftwareConfiguration/IQARNHandleBiaoGaoSheZhi.h>

#include "QARNModel/Refusal.h"

namespace QARN::SoftwareConfiguration {

class CQARNHandleBiaoGaoSheZhi final : public IQARNHandleBiaoGaoSheZhi {
public:
    // The object must come from new, and nothing may touch it after this call.
    void FreeMyself() override { delete this; }
    IQARNBiaoGaoNode* AddBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id, EQARNBiaoGaoNodeType type,
                                     IQARNBiaoGaoNode* parent) override;
    BiaoGaoNodes* GetBiaoGaoNode(EQARNBiaoGaoCategory category) const override;
    IQARNBiaoGaoNode* GetBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id) const override;
    // Changes made through this reference skip the checks that AddBiaoGaoNode makes.
    BiaoGaoNodeMap& GetBiaoGaoNodeMap() override { return *m_roots; }
    bool RemoveBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id) override;
    // The map holds raw pointers, so clear() on the map itself would lose the lists without
    // freeing them.
    void RemoveAllBiaoGaoNodes() override { m_roots.Clear(); }
    bool RemoveBiaoGaoNodes(EQARNBiaoGaoCategory category) override;
    bool IsExistBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id) const override;
    bool IsExistBiaoGaoNodes(EQARNBiaoGaoCategory category) const override;
    std::uint32_t GetSheZhiValue() const override { return m_value; }
    void SetSheZhiValue(std::uint32_t value) override { m_value = value; }

private:
    BiaoGaoNodes* FindRoots(EQARNBiaoGaoCategory category, CallSite site = CallSite::Here()) const;

    Owning<BiaoGaoNodeMap> m_roots;
    std::uint32_t m_value = 104;
};

}  // namespace QARN::SoftwareConfiguration
