#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Component/IQARNRelationOfCompSection.h>

namespace QARN::Product {

class CQARNRelationOfCompSection final : public IQARNRelationOfCompSection {
public:
    void FreeMyself() override { delete this; }
    bool AddRelationOfComponent(EQARNRelationType kind, const std::wstring& firstID, const std::wstring& secondID,
                                int value) override;
    bool IsExistRelation(EQARNRelationType kind, const std::wstring& id) const override;
    std::map<EQARNRelationType, RelationSet>& GetRelationMap() override { return *m_relations; }
    void GetRelationsOfType(EQARNRelationType kind, RelationSet& relations) const override;
    bool RemoveRelComponent(EQARNRelationType kind, const std::wstring& id) override;
    bool RemoveRelationsOfType(EQARNRelationType kind) override;
    void RemoveAllRelations() override { m_relations.Clear(); }

private:
    Owning<std::map<EQARNRelationType, RelationSet>> m_relations;
};

}  // namespace QARN::Product
