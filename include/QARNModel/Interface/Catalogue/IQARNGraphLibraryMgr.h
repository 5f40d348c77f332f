#pragma once

#include <map>
#include <string>

#include <QARNModel/Resource/GraphicLib/QARNGeometryBlock.h>

namespace QARN::Interface {

/// The project's graphic-library blocks by identifier, which the manager owns.
class IQARNGraphLibraryMgr {
public:
    virtual void FreeMyself() = 0;

    /// A new block, which is the caller's until `AddEntity` gives true.
    virtual GraphicLibResource::CQARNGeometryBlock* OnCreateGeometryBlock() const = 0;

    /// False when `id` is taken. An empty identifier and a null block are logged and refused.
    virtual bool AddEntity(const std::wstring& id, GraphicLibResource::CQARNGeometryBlock* block) = 0;
    virtual std::map<std::wstring, GraphicLibResource::CQARNGeometryBlock*>& GetEntities() = 0;
    virtual void ClearEntities() = 0;
    virtual ~IQARNGraphLibraryMgr() = default;
};

}  // namespace QARN::Interface
