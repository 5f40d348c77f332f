/*
 * Maps a key to a set of ids, for three kinds of relation. Adding refuses an empty key and creates
 * the set of a key on first use. Taking out the last id leaves the key behind with an empty set;
 * RemoveRelations drops the key itself.
 */
#pragma once

#include <type_traits>

#include <QARNModel/Resource/Topology/QARNRelationTables.h>

#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::TopologyResource {

/// The one implementation behind the three interfaces, which differ in the order of their operations.
template <class Table>
class RelationTable final : public Table {
public:
    void FreeMyself() override { delete this; }

    bool AddRelations(const std::wstring& key, const IDSet& ids) override {
        if (key.empty() || ids.empty()) {
            return false;
        }
        // Must be read before m_relations[key] below, which creates the entry. Only a contact
        // table that already holds the key starts from the upper bound; the other two tables, and
        // a new key, take the whole set.
        const bool skipsEmpty = std::is_same_v<Table, IQARNRefOfContact> && m_relations.contains(key);
        m_relations[key].insert(skipsEmpty ? ids.upper_bound(L"") : ids.begin(), ids.end());
        return true;
    }

    bool AddRelation(const std::wstring& key, const std::wstring& id) override {
        // The checks come first, so a refused call leaves no empty set behind. Also false when the
        // id is already there.
        return !key.empty() && !id.empty() && m_relations[key].insert(id).second;
    }

    bool RemoveRelation(const std::wstring& key, const std::wstring& id) override {
        IDSet* const ids = Find(m_relations, key);
        return !key.empty() && !id.empty() && ids && ids->extract(id);
    }

    bool RemoveRelations(const std::wstring& key) override { return !key.empty() && Remove(m_relations, key); }

    bool GetRelations(const std::wstring& key, IDSet& ids) const override {
        // An empty key leaves ids untouched.
        return !key.empty() && CopyOut(Find(m_relations, key), ids);
    }

    RelationMap& GetRelationMap() override { return m_relations; }

private:
    RelationMap m_relations;
};

using CQARNRefOfContact = RelationTable<IQARNRefOfContact>;
using CQARNRefOfContained = RelationTable<IQARNRefOfContained>;
using CQARNRefOfIntersection = RelationTable<IQARNRefOfIntersection>;

}  // namespace QARN::TopologyResource
