#pragma once

#include <QARNModel/Resource/Profile/QARNProfile.h>

namespace QARN::ProfileResource {

class CQARNRoutineProfileFac {
public:
    /// A new profile, which the caller owns. A type that names no shape is logged and gives null.
    static CQARNProfile* OnCreateProfile(EQARNProfileShapeType type);

    static bool IsOfShape(const CQARNProfile& profile, EQARNProfileShapeType type);
};

}  // namespace QARN::ProfileResource
