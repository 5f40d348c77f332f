/*
 * Keeps special entities in one map, with wide strings as keys and pointers as values. Adding,
 * lookup and removal have their own methods, while GetSpecialEntities hands out the live map
 * itself.
 */
#pragma once

#include <QARNModel/Interface/Model/IQARNSpecialEntitySection.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNSpecialEntitySection final : public IQARNSpecialEntitySection {
public:
    void FreeMyself() override { delete this; }
    Product::CQARNSpecialEntity* AddSpecialEntity(const std::wstring& id, const std::wstring& secondID,
                                                  Product::EQARNSpecialEntityType kind, int entityType) override;
    Product::CQARNSpecialEntity* GetSpecialEntity(const std::wstring& id) const override;
    // The reference is to the member's own map, so whatever a caller inserts or erases through it
    // is seen at once by HasSpecialEntity.
    std::map<std::wstring, Product::CQARNSpecialEntity*>& GetSpecialEntities() override { return *m_entities; }
    bool RemoveSpecialEntity(const std::wstring& id) override;
    void ClearSpecialEntities() override { m_entities.Clear(); }
    bool IsExistSpecialEntity(const std::wstring& id) const override;
    bool HasSpecialEntity() const override { return !m_entities->empty(); }

private:
    Owning<std::map<std::wstring, Product::CQARNSpecialEntity*>> m_entities;
};

}  // namespace QARN::Interface
