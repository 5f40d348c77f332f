/*
 * Keeps one process-wide manager of user steel libraries, made on the first request and deleted on
 * release. Callers add libraries to it, and it builds one custom section steel library on demand,
 * which later calls share.
 */
#include <utility>

#include <QARNModel/Interface/Catalogue/QARNUserSteelMgr.h>
#include <QARNModel/Ownership.h>

#include "Resource/Reinforcement/QARNCustomSectionSteelLib.h"
#include "Resource/Reinforcement/QARNUserSteelLib.h"
#include "Support/Containers.h"

namespace QARN::Interface {

CQARNUserSteelMgr* CQARNUserSteelMgr::GetInstance() {
    if (!m_pInstance) {
        m_pInstance = new CQARNUserSteelMgr;
    }
    return m_pInstance;
}

void CQARNUserSteelMgr::ReleaseUserSteelMgr() {
    // The pointer is cleared before the destructor runs, so a later GetInstance builds a fresh
    // manager, and a second release deletes null, which does nothing.
    delete std::exchange(m_pInstance, nullptr);
}

bool CQARNUserSteelMgr::AddUserSteelLib(ReinforcementResource::IQARNUserSteelLib* library) {
    return HoldUnlessKeyTaken(m_libraries, library, &ReinforcementResource::IQARNUserSteelLib::GetLibName);
}

ReinforcementResource::IQARNUserSteelLib* CQARNUserSteelMgr::OnCreateUserSteelLib() const {
    return new ReinforcementResource::CQARNUserSteelLib;
}

ReinforcementResource::IQARNCustomSectionSteelLib* CQARNUserSteelMgr::GetSectionsteelLib() {
    if (!m_sectionSteels) {
        m_sectionSteels = new ReinforcementResource::CQARNCustomSectionSteelLib;
    }
    return m_sectionSteels;
}

CQARNUserSteelMgr::~CQARNUserSteelMgr() {
    Free(m_libraries, m_sectionSteels);
}

CQARNUserSteelMgr* CQARNUserSteelMgr::m_pInstance = nullptr;

}  // namespace QARN::Interface
