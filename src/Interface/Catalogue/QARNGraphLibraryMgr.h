/*
 * Holds geometry blocks by id in an `Owning` map, which is walked in the order of the ids.
 */
#pragma once

#include <QARNModel/Interface/Catalogue/IQARNGraphLibraryMgr.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNGraphLibraryMgr final : public IQARNGraphLibraryMgr {
public:
    void FreeMyself() override { delete this; }
    GraphicLibResource::CQARNGeometryBlock* OnCreateGeometryBlock() const override;
    bool AddEntity(const std::wstring& id, GraphicLibResource::CQARNGeometryBlock* block) override;
    // Entries made through this reference skip the tests of `AddEntity` for an empty id and a null
    // block.
    std::map<std::wstring, GraphicLibResource::CQARNGeometryBlock*>& GetEntities() override { return *m_blocks; }
    void ClearEntities() override { m_blocks.Clear(); }

private:
    Owning<std::map<std::wstring, GraphicLibResource::CQARNGeometryBlock*>> m_blocks;
};

}  // namespace QARN::Interface
