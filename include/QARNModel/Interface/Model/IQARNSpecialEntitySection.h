#pragma once

#include <map>
#include <string>

#include <QARNModel/Product/Entity/QARNSpecialEntity.h>

namespace QARN::Interface {

/// The entity type that the section refuses.
inline constexpr int kInvalidEntityType = -1;

/// The project's points, curves, surfaces and solids that belong to no component. The section makes and owns them.
/// An empty identifier is logged and refused.
class IQARNSpecialEntitySection {
public:
    virtual void FreeMyself() = 0;

    /// Null when `id` is taken or the kind is unknown and, logged, for an empty `id` or `secondID`, the kind
    /// `None` and `kInvalidEntityType`.
    virtual Product::CQARNSpecialEntity* AddSpecialEntity(const std::wstring& id, const std::wstring& secondID,
                                                          Product::EQARNSpecialEntityType kind, int entityType) = 0;
    virtual Product::CQARNSpecialEntity* GetSpecialEntity(const std::wstring& id) const = 0;
    virtual std::map<std::wstring, Product::CQARNSpecialEntity*>& GetSpecialEntities() = 0;
    virtual bool RemoveSpecialEntity(const std::wstring& id) = 0;
    virtual void ClearSpecialEntities() = 0;
    virtual bool IsExistSpecialEntity(const std::wstring& id) const = 0;
    virtual bool HasSpecialEntity() const = 0;
    virtual ~IQARNSpecialEntitySection() = default;
};

}  // namespace QARN::Interface
