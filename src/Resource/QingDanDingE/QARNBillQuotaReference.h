/*
 * Declares the two-map reference store, whose reads and writes go through a selector.
 */
#pragma once

#include <array>

#include <QARNModel/Resource/QingDanDingE/IQARNBillQuotaReference.h>

namespace QARN::QingDanDingEResource {

class CQARNBillQuotaReference final : public IQARNBillQuotaReference {
public:
    void FreeMyself() override { delete this; }
    // Returns a copy, so changing it leaves the store as it was.
    std::vector<std::wstring> GetReference(int selector, const std::wstring& key) const override;
    // Gives the live map, which SetReference also writes to.
    TextListMap& GetReferenceMap(int selector) override;
    void SetReference(int selector, const std::wstring& key, const std::vector<std::wstring>& values) override;
    void CopyTo(IQARNBillQuotaReference* destination) const override;

private:
    std::array<TextListMap, 2> m_maps;
};

}  // namespace QARN::QingDanDingEResource
