/*
 * Defines the profile shapes as one base class holding a map of dimension texts, plus final
 * structs that only hand it their keys. The constructor fixes the key set, and reading, writing,
 * copying and comparing all run in the base.
 */
#pragma once

#include <initializer_list>

#include <QARNModel/Resource/Profile/QARNProfile.h>
#include <QARNModel/Values.h>

namespace QARN::ProfileResource {

/// All that a shape does. The shapes below differ in their keys only, and are told apart by their class.
class RoutineShape : public CQARNProfile {
public:
    void GetProfileParameters(TextMap& out) const override;
    void SetProfileParameters(const TextMap& in) override;
    void CopyTo(CQARNProfile* destination) const override;
    bool IsEqual(const CQARNProfile* other) const override;
    // Compares the exact run-time class; null has no shape. CopyTo and IsEqual both depend on this
    // test.
    bool HasShapeOf(const CQARNProfile* other) const;

protected:
    /// A shape without keys accepts any.
    explicit RoutineShape(std::initializer_list<const wchar_t*> keys);

private:
    // True when the constructor got at least one key; SetProfileParameters then changes texts but
    // not the key set.
    bool m_fixedKeys;
    TextMap m_dimensions;
};

struct SQARNRectangleProfile final : RoutineShape {
    SQARNRectangleProfile() : RoutineShape({L"L", L"W"}) {}
};

struct SQARNCircleProfile final : RoutineShape {
    SQARNCircleProfile() : RoutineShape({L"Dia"}) {}
};

struct SQARNCirqueProfile final : RoutineShape {
    SQARNCirqueProfile() : RoutineShape({L"IDia", L"ODia"}) {}
};

struct SQARNSixEdgesProfile final : RoutineShape {
    SQARNSixEdgesProfile() : RoutineShape({L"Dis"}) {}
};

// Has the same single key as the six-edged profile, yet the two don't compare equal, as their
// classes differ.
struct SQARNEightEdgesProfile final : RoutineShape {
    SQARNEightEdgesProfile() : RoutineShape({L"Dis"}) {}
};

struct SQARNCrisscrossProfile final : RoutineShape {
    SQARNCrisscrossProfile() : RoutineShape({L"B1", L"B2", L"B3", L"H1", L"H2", L"H3"}) {}
};

struct SQARNGongShapeProfile final : RoutineShape {
    SQARNGongShapeProfile() : RoutineShape({L"B3", L"B1", L"B2", L"H1", L"H2", L"H3"}) {}
};

struct SQARNZShapeProfile final : RoutineShape {
    SQARNZShapeProfile() : RoutineShape({L"B1", L"B2", L"B3", L"H1", L"H2", L"H3"}) {}
};

struct SQARNTShapeProfile final : RoutineShape {
    SQARNTShapeProfile() : RoutineShape({L"B1", L"B2", L"B3", L"H1", L"H2"}) {}
};

struct SQARNLShapeProfile final : RoutineShape {
    SQARNLShapeProfile() : RoutineShape({L"B1", L"B2", L"H1", L"H2"}) {}
};

struct SQARNSymmetryTrapeziaProfile final : RoutineShape {
    SQARNSymmetryTrapeziaProfile() : RoutineShape({L"B", L"B1", L"H"}) {}
};

// The empty list leaves the keys open, so SetProfileParameters replaces the whole map with the
// given one.
struct SQARNUnconventionalProfile final : RoutineShape {
    SQARNUnconventionalProfile() : RoutineShape({}) {}
};

}  // namespace QARN::ProfileResource
