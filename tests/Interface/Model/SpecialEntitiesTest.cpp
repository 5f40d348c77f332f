#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Kind = EQARNSpecialEntityType;

class SpecialEntities : public Host {
protected:
    IQARNSpecialEntitySection& section = *project->GetSpecialEntitySection(true);
};

TEST_F(SpecialEntities, EachKindTakesOnlyItsOwnGeometry) {
    for (const int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        CQARNSpecialEntity& entity = *section.AddSpecialEntity(L"id", L"second", Kind{kind}, -2);
        EXPECT_EQ(std::tuple(entity.GetSecondID(), entity.GetEntityKind(), entity.GetEntityType(), entity.GetAttr()),
                  std::tuple(L"second", Kind{kind}, -2, 3));
        const auto offer = [&](auto set, auto get, auto* geometry) {
            const bool taken = (entity.*set)(geometry);
            EXPECT_FALSE((entity.*set)(geometry) || (entity.*set)(nullptr));
            EXPECT_EQ((entity.*get)(), taken ? geometry : nullptr);
            Free(taken ? nullptr : geometry);
            return taken;
        };
        using E = CQARNSpecialEntity;
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(offer(&E::SetCurve, &E::GetCurve, watch.NewCurve()), kind == 1);
            EXPECT_EQ(offer(&E::SetSurface, &E::GetSurface, watch.NewSurface()), kind == 2);
            EXPECT_EQ(offer(&E::SetSolid, &E::GetSolid, watch.NewModel()), kind == 3);
        }
        EXPECT_EQ(watch.Alive(), kind == 0 ? 0 : 1);

        const double given[] = {4, 5, 6};
        double xyz[] = {1, 2, 3};
        CQARNPosition position(1, 2, 3);
        entity.SetPosition(given);
        entity.GetPosition(xyz);
        entity.GetPosition(position);
        EXPECT_EQ(position, kind == 0 ? CQARNPosition(4, 5, 6) : CQARNPosition(0, 2, 3));
        EXPECT_EQ(CQARNPosition(xyz[0], xyz[1], xyz[2]), kind == 0 ? position : CQARNPosition());
        EXPECT_TRUE(section.RemoveSpecialEntity(entity.GetID()));
    }
    EXPECT_FALSE(section.HasSpecialEntity());
}

TEST_F(SpecialEntities, Refusals) {
    CQARNSpecialEntity* const stored = section.AddSpecialEntity(L"taken", L"second", Kind::Point, 0);
    ExpectRefusals(
        "QARNSpecialEntitySection",
        {
            {"AddSpecialEntity", kInvalid, [&] { return !section.AddSpecialEntity(L"", L"second", Kind::Point, 0); }},
            {"AddSpecialEntity", kInvalid, [&] { return !section.AddSpecialEntity(L"id", L"", Kind::Point, 0); }},
            {"AddSpecialEntity", kInvalid, [&] { return !section.AddSpecialEntity(L"id", L"second", Kind{4}, 0); }},
            {"AddSpecialEntity", kInvalid,
             [&] { return !section.AddSpecialEntity(L"id", L"second", Kind::Point, -1); }},
            {"AddSpecialEntity", kSilent, [&] { return !section.AddSpecialEntity(L"id", L"second", Kind{5}, 0); }},
            {"AddSpecialEntity", kSilent,
             [&] { return !section.AddSpecialEntity(L"taken", L"second", Kind::Curve, 0); }},
            {"GetSpecialEntity", kEmptyID, [&] { return !section.GetSpecialEntity(L""); }},
            {"RemoveSpecialEntity", kEmptyID, [&] { return !section.RemoveSpecialEntity(L""); }},
            {"IsExistSpecialEntity", kEmptyID, [&] { return !section.IsExistSpecialEntity(L""); }},
            {"IsExistSpecialEntity", kSilent,
             [&] { return !section.IsExistSpecialEntity(L"id") && !section.RemoveSpecialEntity(L"id"); }},
        });
    EXPECT_THAT(section.GetSpecialEntities(), ElementsAre(Pair(L"taken", stored)));
}

}  // namespace
}  // namespace QARN::Test
