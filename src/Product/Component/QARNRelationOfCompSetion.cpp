#include "Product/Component/QARNRelationOfCompSection.h"
#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::Product {

bool CQARNRelationOfCompSection::AddRelationOfComponent(EQARNRelationType kind, const std::wstring& firstID,
                                                        const std::wstring& secondID, int value) {
    if (secondID.empty() || kind == EQARNRelationType::Invalid) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    (*m_relations)[kind].insert(new SQARNRelationOfComp{firstID, value, secondID});
    return true;
}

bool CQARNRelationOfCompSection::IsExistRelation(EQARNRelationType kind, const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Find(OrEmpty(Find(*m_relations, kind)), id, &SQARNRelationOfComp::SecondID) != nullptr;
}

void CQARNRelationOfCompSection::GetRelationsOfType(EQARNRelationType kind, RelationSet& relations) const {
    CopyOut(Find(*m_relations, kind), relations);
}

bool CQARNRelationOfCompSection::RemoveRelComponent(EQARNRelationType kind, const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    RelationSet* const relations = Find(*m_relations, kind);
    if (!relations) {
        return false;
    }
    RemoveAll(*relations, id, &SQARNRelationOfComp::SecondID);
    return true;
}

bool CQARNRelationOfCompSection::RemoveRelationsOfType(EQARNRelationType kind) {
    return Remove(*m_relations, kind);
}

}  // namespace QARN::Product
