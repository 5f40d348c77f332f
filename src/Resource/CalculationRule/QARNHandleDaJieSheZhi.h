/*
 * Declares the handler that holds the tree of settings and the table of joint rates behind one
 * interface. The two stores are independent: each has its own add, get, remove and clear methods,
 * and clearing one leaves the other alone. Records are exchanged as raw pointers, usually made by
 * a Create method, filled in by the caller and then passed to an Add method. The lookups are const
 * but return pointers to stored records that can be edited.
 */
#pragma once

#include <QARNModel/Resource/CalculationRule/IQARNHandleDaJieSheZhi.h>

namespace QARN::CalculationResource {

class CQARNHandleDaJieSheZhi final : public IQARNHandleDaJieSheZhi {
public:
    // Works only for an object made with new, and the caller must not touch the object afterwards.
    void FreeMyself() override { delete this; }
    // The new object belongs to no store yet, so the caller is responsible for it until it is
    // attached somewhere.
    SQARNValuePair* CreateValuePair() const override { return new SQARNValuePair; }
    SQARNDaJieLevel3* CreateDaJieLevel3() const override { return new SQARNDaJieLevel3; }
    SQARNDaJieLevel2* CreateDaJieLevel2() const override { return new SQARNDaJieLevel2; }
    bool AddDaJieSheZhi(const std::wstring& key1, SQARNDaJieLevel2* record) override;
    bool AddDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, SQARNDaJieLevel3* record) override;
    bool AddDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3,
                        const std::wstring& name, const std::wstring& value) override;
    // Hands out the live map, so edits made through it skip the key checks of the Add methods.
    std::map<std::wstring, DaJieRecords*>& GetDaJieSheZhiMap() override { return *m_tree; }
    DaJieRecords* GetDaJieSheZhi(const std::wstring& key1) const override;
    bool GetDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, SQARNDaJieLevel2*& record) const override;
    bool GetDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3,
                        SQARNDaJieLevel3*& record) const override;
    bool GetDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3,
                        const std::wstring& name, std::wstring& value) const override;
    bool RemoveDaJieSheZhi(const std::wstring& key1) override;
    bool RemoveDaJieSheZhi(const std::wstring& key1, const std::wstring& key2) override;
    bool RemoveDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3) override;
    bool RemoveDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3,
                           const std::wstring& name) override;
    // Goes through the wrapper and not the map's own clear, which would drop the raw pointers
    // without deleting what they point to.
    void ClearDaJieSheZhi() override { m_tree.Clear(); }
    SQARNJieTouLv* CreateJieTouLv() const override { return new SQARNJieTouLv; }
    bool AddJieTouLv(const std::wstring& key, SQARNJieTouLv* record) override;
    bool AddJieTouLv(const std::wstring& key, const std::wstring& innerKey, const std::wstring& value) override;
    std::map<std::wstring, SQARNJieTouLv*>& GetJieTouLvMap() override { return *m_jointRates; }
    bool GetJieTouLv(const std::wstring& key, SQARNJieTouLv*& record) const override;
    bool GetJieTouLv(const std::wstring& key, const std::wstring& innerKey, std::wstring& value) const override;
    bool RemoveJieTouLv(const std::wstring& key) override;
    bool RemoveJieTouLv(const std::wstring& key, const std::wstring& innerKey) override;
    void ClearJieTouLv() override { m_jointRates.Clear(); }

private:
    // Creates missing levels, whereas the two Find helpers below only look, which is why they can
    // be const.
    SQARNDaJieLevel2& MakeLevel2(const std::wstring& key1, const std::wstring& key2);
    SQARNDaJieLevel2* FindLevel2(const std::wstring& key1, const std::wstring& key2) const;
    SQARNDaJieLevel3* FindLevel3(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3) const;

    // Each first key leads to a list of level 2 records, whose Records hold level 3 records, whose
    // Pairs hold the names and values.
    Owning<std::map<std::wstring, DaJieRecords*>> m_tree;
    // One level of records, each with a Values map from inner key to text.
    Owning<std::map<std::wstring, SQARNJieTouLv*>> m_jointRates;
};

}  // namespace QARN::CalculationResource
