/*
 * Declares the manager that holds a component's quotas, bills and keyed sets. Its lists and its
 * map keep pointers, and a set belongs in just one of them, because each place frees what it
 * holds. Simple queries are answered inline; the rest is in the source file.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/QingDanDingE/IQARNQingDanDingEMgrOfComp.h>
#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

class CQARNQingDanDingEMgrOfComp final : public IQARNQingDanDingEMgrOfComp {
public:
    // Needed for the map above all, which wouldn't free the sets behind its raw pointers by
    // itself.
    ~CQARNQingDanDingEMgrOfComp() override { ClearAll(); }

    void FreeMyself() override { delete this; }
    QingDanDingEResource::IQARNQingDanDingEShuXing* OnCreateQingDanObject(const std::wstring& id) const override;
    QingDanDingEResource::IQARNQingDanDingEShuXing* OnCreateDingEShuXing(
        const std::wstring& id, QingDanDingEResource::IQARNQingDanDingEShuXing* owner) const override;
    bool AddValueByDingEPattern(QingDanDingEResource::IQARNQingDanDingEShuXing* set) override;
    QingDanDingEResource::IQARNQingDanDingEShuXing* GetDingEObjectByDingEPattern(const std::wstring& id) const override;
    // Gives the live list. Sets pushed into it directly skip the null and ID checks of
    // AddValueByDingEPattern.
    ShuXingList& GetDingEObjects() override { return *m_quotas; }
    bool RemoveDingEObjectByDingEPattern(const std::wstring& id) override;
    void ClearDingEObjects() override { m_quotas.Clear(); }
    bool HasDingEObject() const override { return !m_quotas->empty(); }
    // The empty ID is tested first, as the getter would log a refusal for it; here it's an
    // ordinary false.
    bool IsExistDingEObject(const std::wstring& id) const override {
        return !id.empty() && GetDingEObjectByDingEPattern(id);
    }
    bool AddValueByQingDanPattern(QingDanDingEResource::IQARNQingDanDingEShuXing* set) override;
    QingDanDingEResource::IQARNQingDanDingEShuXing* GetQingDanObjectByQingDanPattern(
        const std::wstring& id) const override;
    ShuXingList& GetQingDanObjects() override { return *m_bills; }
    void AddQingDanDingEOfComp(const std::wstring& key, const SQARNCompQingDanDingEValue& value) override;
    SQARNCompQingDanDingEValue GetQingDanDingEOfComp(const std::wstring& text, const std::wstring& key) const override;
    ShuXingMap& GetQingDanDingEMapOfComp() override { return m_map; }
    void RemoveQingDanDingEOfComp(const std::wstring& text, const std::wstring& key) override;
    bool RemoveQingDanObjectByQingDanPattern(const std::wstring& id) override;
    void ClearQingDanObjects() override { m_bills.Clear(); }
    bool HasQingDanObject() const override { return !m_bills->empty(); }
    bool IsExistQingDanObject(const std::wstring& id) const override {
        return !id.empty() && GetQingDanObjectByQingDanPattern(id);
    }
    void ClearAll() override;
    // A writable reference, so assigning to it does the same as SetAttr.
    std::uint32_t& GetAttr() override { return m_attr; }
    void SetAttr(const std::uint32_t& attr) override { m_attr = attr; }
    void CopyTo(IQARNQingDanDingEMgrOfComp* destination) const override;

private:
    // Sets added by AddValueByDingEPattern; the bills below are kept apart, so one ID can occur in
    // both lists.
    Owning<ShuXingList> m_quotas;
    Owning<ShuXingList> m_bills;
    // Filled through AddQingDanDingEOfComp, and independent of the two lists: clearing either one
    // leaves it alone.
    ShuXingMap m_map;
    // ClearAll doesn't reset this value.
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::CalculationResource
