/*
 * Collects invalid data in three separate forms: ids grouped by an integer key, lists under a text
 * key, and plain text pairs. The getters return references to the stored collections, so callers
 * read and edit them in place.
 */
#pragma once

#include <QARNModel/Interface/Project/IQARNInvalidDataMgr.h>

namespace QARN::Interface {

class CQARNInvalidDataMgr final : public IQARNInvalidDataMgr {
public:
    void FreeMyself() override { delete this; }
    void AddInvalidData(int key, const std::wstring& id) override;
    void SetInvalidDataList(const std::wstring& key, const std::list<std::wstring>& values) override;
    void AddInvalidDataPair(const std::wstring& first, const std::wstring& second) override {
        // Pairs are kept in call order, with empty texts and repeats included.
        m_pairs.emplace_back(first, second);
    }
    std::map<int, std::vector<std::wstring>>& GetInvalidDataMap() override { return m_ids; }
    std::map<std::wstring, std::list<std::wstring>>& GetInvalidDataListMap() override { return m_lists; }
    std::vector<TextPair>& GetInvalidDataPairs() override { return m_pairs; }
    void ClearInvalidData() override;

private:
    std::map<int, std::vector<std::wstring>> m_ids;
    std::vector<TextPair> m_pairs;
    std::map<std::wstring, std::list<std::wstring>> m_lists;
};

}  // namespace QARN::Interface
