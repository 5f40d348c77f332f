#pragma once

#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Resource/Reinforcement/IQARNCustomSectionSteelLib.h>
#include <QARNModel/Resource/Reinforcement/IQARNUserSteelLib.h>

namespace QARN::Interface {

/// The user's steel libraries, of which the process has one set.
///
/// Releasing or freeing ANY project destroys the manager with its libraries, so do not keep the pointer: ask for it
/// again, and the next request makes a new, empty one.
class QARN_API CQARNUserSteelMgr {
public:
    static CQARNUserSteelMgr* GetInstance();
    static void ReleaseUserSteelMgr();

    /// A copy points at the same libraries as its source, and only one of the two may be destroyed.
    CQARNUserSteelMgr(const CQARNUserSteelMgr&) = default;
    CQARNUserSteelMgr& operator=(const CQARNUserSteelMgr&) = default;

    /// True when the manager owns `library` afterwards; false for null, and when another library has its name.
    virtual bool AddUserSteelLib(ReinforcementResource::IQARNUserSteelLib* library);
    virtual std::vector<ReinforcementResource::IQARNUserSteelLib*>& GetUsersteelLib() { return m_libraries; }

    /// A new library, which is the caller's until `AddUserSteelLib` accepts it.
    virtual ReinforcementResource::IQARNUserSteelLib* OnCreateUserSteelLib() const;

    /// Takes `library`, which may be null. The one held is not freed: it passes back to the caller.
    virtual void SetSectionSteelLib(ReinforcementResource::IQARNCustomSectionSteelLib* library) {
        m_sectionSteels = library;
    }

    /// Makes the library when there is none.
    virtual ReinforcementResource::IQARNCustomSectionSteelLib* GetSectionsteelLib();

protected:
    CQARNUserSteelMgr() = default;
    virtual ~CQARNUserSteelMgr();

    static CQARNUserSteelMgr* m_pInstance;

private:
    // Plain pointers, because hosts may copy the manager.
    std::vector<ReinforcementResource::IQARNUserSteelLib*> m_libraries;
    ReinforcementResource::IQARNCustomSectionSteelLib* m_sectionSteels = nullptr;
};

}  // namespace QARN::Interface
