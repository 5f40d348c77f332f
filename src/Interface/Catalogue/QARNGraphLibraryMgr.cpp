/*
 * Creates geometry blocks and enters them under unique ids.
 */
#include "Interface/Catalogue/QARNGraphLibraryMgr.h"

#include "QARNModel/Refusal.h"

namespace QARN::Interface {

GraphicLibResource::CQARNGeometryBlock* CQARNGraphLibraryMgr::OnCreateGeometryBlock() const {
    return new GraphicLibResource::CQARNGeometryBlock;
}

bool CQARNGraphLibraryMgr::AddEntity(const std::wstring& id, GraphicLibResource::CQARNGeometryBlock* block) {
    if (id.empty() || !block) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    // An id in use keeps its old block and the result is false; the new block then stays with the
    // caller.
    return m_blocks->try_emplace(id, block).second;
}

}  // namespace QARN::Interface
