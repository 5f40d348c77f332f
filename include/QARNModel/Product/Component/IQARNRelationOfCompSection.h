#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace QARN::Product {

/// The kind of a relation. Every value but `Invalid` is the host's to use.
enum class EQARNRelationType : std::int32_t {
    Invalid = 3,
};

struct SQARNRelationOfComp {
    std::wstring FirstID;
    int Value = 0;
    std::wstring SecondID;  ///< the related component, by which a relation is found and removed
};

using RelationSet = std::set<SQARNRelationOfComp*>;

/// A component's relations to other components, by kind. The section owns the records.
class IQARNRelationOfCompSection {
public:
    virtual void FreeMyself() = 0;

    /// Equal relations may repeat. An empty `secondID` or the kind `Invalid` is logged and refused.
    virtual bool AddRelationOfComponent(EQARNRelationType kind, const std::wstring& firstID,
                                        const std::wstring& secondID, int value) = 0;

    /// Whether a relation of that kind has `id` as its second identifier.
    virtual bool IsExistRelation(EQARNRelationType kind, const std::wstring& id) const = 0;
    virtual std::map<EQARNRelationType, RelationSet>& GetRelationMap() = 0;

    /// An absent kind leaves `relations` unchanged.
    virtual void GetRelationsOfType(EQARNRelationType kind, RelationSet& relations) const = 0;

    /// Frees every relation of that kind to `id`. True if the kind exists, even without a match. The kind stays.
    virtual bool RemoveRelComponent(EQARNRelationType kind, const std::wstring& id) = 0;
    virtual bool RemoveRelationsOfType(EQARNRelationType kind) = 0;
    virtual void RemoveAllRelations() = 0;
    virtual ~IQARNRelationOfCompSection() = default;
};

}  // namespace QARN::Product
