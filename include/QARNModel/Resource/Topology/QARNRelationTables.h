#pragma once

#include <map>
#include <set>
#include <string>

namespace QARN::TopologyResource {

// Which elements touch, contain or intersect which, by identifier. The three tables work alike, and none logs:
//
// - An empty key, identifier or set gives false, as does adding or removing one relation without effect.
// - `AddRelations` stores an empty identifier within the set, except that the contact table skips it for a known key.
// - A key stays when its last relation is removed; `RemoveRelations` removes the key.
// - `GetRelations` leaves `ids` unchanged for an unknown key.

using IDSet = std::set<std::wstring>;
using RelationMap = std::map<std::wstring, IDSet>;

class IQARNRefOfContact {
public:
    virtual void FreeMyself() = 0;
    virtual bool AddRelations(const std::wstring& key, const IDSet& ids) = 0;
    virtual bool AddRelation(const std::wstring& key, const std::wstring& id) = 0;
    virtual bool RemoveRelation(const std::wstring& key, const std::wstring& id) = 0;
    virtual bool RemoveRelations(const std::wstring& key) = 0;
    virtual bool GetRelations(const std::wstring& key, IDSet& ids) const = 0;
    virtual RelationMap& GetRelationMap() = 0;
    virtual ~IQARNRefOfContact() = default;
};

class IQARNRefOfContained {
public:
    virtual void FreeMyself() = 0;
    virtual bool AddRelation(const std::wstring& key, const std::wstring& id) = 0;
    virtual bool AddRelations(const std::wstring& key, const IDSet& ids) = 0;
    virtual bool RemoveRelation(const std::wstring& key, const std::wstring& id) = 0;
    virtual bool RemoveRelations(const std::wstring& key) = 0;
    virtual bool GetRelations(const std::wstring& key, IDSet& ids) const = 0;
    virtual RelationMap& GetRelationMap() = 0;
    virtual ~IQARNRefOfContained() = default;
};

class IQARNRefOfIntersection {
public:
    virtual void FreeMyself() = 0;
    virtual bool AddRelations(const std::wstring& key, const IDSet& ids) = 0;
    virtual bool AddRelation(const std::wstring& key, const std::wstring& id) = 0;
    virtual bool RemoveRelation(const std::wstring& key, const std::wstring& id) = 0;
    virtual bool RemoveRelations(const std::wstring& key) = 0;
    virtual bool GetRelations(const std::wstring& key, IDSet& ids) const = 0;
    virtual RelationMap& GetRelationMap() = 0;
    virtual ~IQARNRefOfIntersection() = default;
};

}  // namespace QARN::TopologyResource
