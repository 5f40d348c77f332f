/*
 * Turns a shape type into a new profile and tests whether a profile belongs to a type. Both go
 * through the same switch in MakeShape, so creation and test agree on the class behind each type.
 */
#include "Resource/Profile/QARNRoutineProfileFac.h"

#include <QARNModel/Ownership.h>

#include "QARNModel/Refusal.h"
#include "Resource/Profile/QARNRoutineProfiles.h"
#include "Support/Owned.h"

namespace QARN::ProfileResource {
namespace {

Owned<RoutineShape> MakeShape(EQARNProfileShapeType type) {
    switch (type) {
    case EQARNProfileShapeType::Rectangle:
        return MakeOwned<SQARNRectangleProfile>();
    case EQARNProfileShapeType::Circle:
        return MakeOwned<SQARNCircleProfile>();
    case EQARNProfileShapeType::Cirque:
        return MakeOwned<SQARNCirqueProfile>();
    case EQARNProfileShapeType::SixEdges:
        return MakeOwned<SQARNSixEdgesProfile>();
    case EQARNProfileShapeType::EightEdges:
        return MakeOwned<SQARNEightEdgesProfile>();
    case EQARNProfileShapeType::Crisscross:
        return MakeOwned<SQARNCrisscrossProfile>();
    case EQARNProfileShapeType::GongShape:
        return MakeOwned<SQARNGongShapeProfile>();
    // The four Z types share one class, so a profile made for ZShape1 also passes IsOfShape for
    // ZShape3. The T and L types below work the same way.
    case EQARNProfileShapeType::ZShape1:
    case EQARNProfileShapeType::ZShape2:
    case EQARNProfileShapeType::ZShape3:
    case EQARNProfileShapeType::ZShape4:
        return MakeOwned<SQARNZShapeProfile>();
    case EQARNProfileShapeType::TShape1:
    case EQARNProfileShapeType::TShape2:
    case EQARNProfileShapeType::TShape3:
    case EQARNProfileShapeType::TShape4:
        return MakeOwned<SQARNTShapeProfile>();
    case EQARNProfileShapeType::LShape1:
    case EQARNProfileShapeType::LShape2:
    case EQARNProfileShapeType::LShape3:
    case EQARNProfileShapeType::LShape4:
        return MakeOwned<SQARNLShapeProfile>();
    case EQARNProfileShapeType::SymmetryTrapezia:
        return MakeOwned<SQARNSymmetryTrapeziaProfile>();
    case EQARNProfileShapeType::Unconventional:
        return MakeOwned<SQARNUnconventionalProfile>();
    case EQARNProfileShapeType::None:
        break;
    }
    // None and values outside the enumeration end here.
    return nullptr;
}

}  // namespace

CQARNProfile* CQARNRoutineProfileFac::OnCreateProfile(EQARNProfileShapeType type) {
    Owned<RoutineShape> profile = MakeShape(type);
    // Only creation logs a type without a shape; IsOfShape takes the same null as a plain false.
    if (!profile) {
        LogRefusal(Refusal::InvalidEnum);
    }
    return profile.release();
}

// Builds a short-lived profile of the type and compares classes, so the name and dimension texts
// of the given profile play no part.
bool CQARNRoutineProfileFac::IsOfShape(const CQARNProfile& profile, EQARNProfileShapeType type) {
    const Owned<RoutineShape> shape = MakeShape(type);
    return shape && shape->HasShapeOf(&profile);
}

}  // namespace QARN::ProfileResource
