/*
 * Checks the axis grid manager and the objects it makes: default values, how settings are
 * normalised, which calls are refused and who frees what. An object made by the manager belongs to
 * the test until a store call accepts it, and a refused one stays with the test, which is why many
 * are wrapped in Own. The fixture builds line records from watched geometry, so the count of
 * living objects shows whether a replacement, removal or clearing freed them. ExpectRefusals gets
 * rows with a method, the expected kind of message and a call that yields true when refused.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class AxisGrids : public Host {
protected:
    // The caller owns the record until a grid accepts it. Each record adds three to the count of
    // living objects.
    SQARNAxisLineRecord* NewLine() const {
        auto* const record = new SQARNAxisLineRecord;
        record->Object1 = watch.NewCurve();
        record->Object2 = watch.NewModel();
        record->Object3 = watch.NewSurface();
        return record;
    }

    IQARNAxisGridMgr& manager = *project->GetAxisGridMgr(true);
};

TEST_F(AxisGrids, AnArcGridHasTwoKindsOfLines) {
    const auto grid = Own(manager.OnCreateArcAxisGrid());
    EXPECT_EQ(grid->GetAxisGridType(), EQARNAxisGridType{1});
    EXPECT_TRUE(grid->StoreGeoInfoForAxisLine(0, L"A", NewLine()) && grid->StoreGeoInfoForAxisLine(1, L"A", NewLine()));
    // The identifier passed is the map's own key, which the call must not read after erasing the
    // entry.
    EXPECT_TRUE(grid->RemoveGeoInfoForAxisLine(0, grid->GetGeoInfosForAxisLine(0).begin()->first));
    // Two records made six objects, and the removal freed three.
    EXPECT_EQ(watch.Alive(), 3);
    // Asking for a whole set with -1 gives the set of kind 1; that of kind 0 is empty by now.
    EXPECT_THAT(grid->GetGeoInfosForAxisLine(-1), ElementsAre(Pair(L"A", grid->GetGeoInfoForAxisLine(1, L"A"))));

    auto* const label = grid->OnCreateGeoInfoForLabelOfArcAxis();
    EXPECT_TRUE(grid->AddGeoInfoForLabelOfArcAxis(label) &&
                grid->AddGeoInfoForLabelOfLineAxis(grid->OnCreateGeoInfoForLabelOfLineAxis()));
    const auto refused = Own(grid->OnCreateGeoInfoForAxisLine());
    // Calls for a single record do not fall back as the whole set does: 2 and -1 are refused
    // although kind 1 holds A. B is not stored at all, so it is the kind 2 that gets it refused.
    ExpectRefusals(
        "QARNArcAxisGrid",
        {
            {"StoreGeoInfoForAxisLine", kInvalid,
             [&] { return !grid->StoreGeoInfoForAxisLine(2, L"", refused.get()); }},
            {"StoreGeoInfoForAxisLine", kInvalid, [&] { return !grid->StoreGeoInfoForAxisLine(0, L"B", nullptr); }},
            {"StoreGeoInfoForAxisLine", kSilent,
             [&] { return !grid->StoreGeoInfoForAxisLine(1, L"A", refused.get()); }},
            {"StoreGeoInfoForAxisLine", kSilent,
             [&] { return !grid->StoreGeoInfoForAxisLine(2, L"B", refused.get()); }},
            {"GetGeoInfoForAxisLine", kEmptyID, [&] { return !grid->GetGeoInfoForAxisLine(2, L""); }},
            {"GetGeoInfoForAxisLine", kSilent, [&] { return !grid->GetGeoInfoForAxisLine(2, L"A"); }},
            {"RemoveGeoInfoForAxisLine", kEmptyID, [&] { return !grid->RemoveGeoInfoForAxisLine(0, L""); }},
            {"RemoveGeoInfoForAxisLine", kSilent, [&] { return !grid->RemoveGeoInfoForAxisLine(-1, L"A"); }},
            {"AddGeoInfoForLabelOfLineAxis", kNullPointer,
             [&] { return !grid->AddGeoInfoForLabelOfLineAxis(nullptr); }},
            {"AddGeoInfoForLabelOfArcAxis", kNullPointer, [&] { return !grid->AddGeoInfoForLabelOfArcAxis(nullptr); }},
            {"AddGeoInfoForLabelOfArcAxis", kSilent, [&] { return !grid->AddGeoInfoForLabelOfArcAxis(label); }},
        });
}

TEST_F(AxisGrids, ALineGridHasFour) {
    const auto grid = Own(manager.OnCreateLineAxisGrid());
    EXPECT_EQ(grid->GetAxisGridType(), EQARNAxisGridType{0});
    for (std::uint32_t kind = 0; kind < 4; ++kind) {
        EXPECT_TRUE(grid->StoreGeoParamSetOfAxisGrid(kind, L"A", NewLine()));
    }
    EXPECT_TRUE(grid->RemoveGeoParamSetOfAxisGrid(2, L"A"));
    // Planted through the writable map: an entry without a record must still count as removed.
    grid->GetGeoParamSetsOfAxisGrid(2)[L"null"] = nullptr;
    EXPECT_TRUE(grid->RemoveGeoParamSetOfAxisGrid(2, L"null"));
    // Kinds past the last share the set of kind 3, shown here by comparing addresses. A single
    // lookup does not: below, A is refused for kind 4 although kind 3 holds it.
    EXPECT_EQ(&grid->GetGeoParamSetsOfAxisGrid(7), &grid->GetGeoParamSetsOfAxisGrid(3));
    ExpectRefusals(
        "QARNLineAxisGrid",
        {
            {"StoreGeoParamSetOfAxisGrid", kInvalid,
             [&] { return !grid->StoreGeoParamSetOfAxisGrid(0, L"B", nullptr); }},
            {"GetGeoParamSetOfAxisGrid", kEmptyID, [&] { return !grid->GetGeoParamSetOfAxisGrid(0, L""); }},
            {"GetGeoParamSetOfAxisGrid", kSilent,
             [&] { return !grid->GetGeoParamSetOfAxisGrid(2, L"A") && !grid->GetGeoParamSetOfAxisGrid(4, L"A"); }},
            {"RemoveGeoParamSetOfAxisGrid", kEmptyID, [&] { return !grid->RemoveGeoParamSetOfAxisGrid(9, L""); }},
            {"AddGeoInfoForLabelOfLineAxis", kNullPointer,
             [&] { return !grid->AddGeoInfoForLabelOfLineAxis(nullptr); }},
        });
}

TEST_F(AxisGrids, AnArcTemplateNormalisesItsOptionAndMode) {
    const auto arc = Own(manager.OnCreateArcAxisGridTemplate(L"id", L"name"));
    EXPECT_EQ(
        std::tuple(arc->GetAxisGridTemplateType(), arc->GetID(), arc->GetName(), arc->GetFlag1(), arc->GetFlag2()),
        std::tuple(EQARNAxisGridTemplateType{0}, L"id", L"name", true, true));
    const auto read = [&] {
        // No read expects a 9, so a number that a getter left alone would show up.
        SQARNArcAxisGridOption option{9, false, 9};
        SQARNArcAxisGridMode mode{9, 9};
        arc->GetArcOption(option);
        arc->GetArcMode(mode);
        return std::tuple(option.Value, option.HasNumber, option.Number, mode.Mode, mode.Value);
    };
    EXPECT_THAT(read(), FieldsAre(1, true, 1u, 1u, 0));
    arc->SetArcOption({2, true, 3});
    arc->SetArcMode({1, 4});
    EXPECT_THAT(read(), FieldsAre(2, true, 3u, 1u, 4));
    // Without HasNumber the number 3 reads back as 0, and in mode 0 the value 4 does too. Under
    // the settings before, both were kept.
    arc->SetArcOption({2, false, 3});
    arc->SetArcMode({0, 4});
    EXPECT_THAT(read(), FieldsAre(2, false, 0u, 0u, 0));

    auto* const angle = arc->OnCreateParamOfCentralAngle();
    auto* const depth = arc->OnCreateParamOfDepth();
    EXPECT_THAT(*depth, FieldsAre(0, 0, 0, L"", L""));
    EXPECT_TRUE(arc->SetParamOfCentralAngle(5, angle) && arc->SetParamOfDepth(5, depth));
    EXPECT_EQ(arc->GetParamOfCentralAngleBySerialNumber(5), angle);
    EXPECT_THAT(arc->GetParamsOfDepth(), ElementsAre(Pair(5u, depth)));
    // Serial numbers start at 1, so 0 is refused, for the angle with kNullPointer although the
    // pointer is set. The second depth row is refused because number 5 is taken.
    ExpectRefusals(
        "QARNArcAxisGridTemplate",
        {
            {"SetParamOfCentralAngle", kNullPointer, [&] { return !arc->SetParamOfCentralAngle(0, angle); }},
            {"SetParamOfDepth", kInvalid, [&] { return !arc->SetParamOfDepth(1, nullptr); }},
            {"SetParamOfDepth", kSilent, [&] { return !arc->SetParamOfDepth(5, angle); }},
            {"GetParamOfCentralAngleBySerialNumber", kInvalidIndex,
             [&] { return !arc->GetParamOfCentralAngleBySerialNumber(0); }},
            {"GetParamOfDepthBySerialNumber", kInvalidIndex, [&] { return !arc->GetParamOfDepthBySerialNumber(0); }},
        });
}

TEST_F(AxisGrids, ALineTemplateHasFourKindsOfRows) {
    const auto line = Own(manager.OnCreateLineAxisGridTemplate());
    EXPECT_EQ(line->GetAxisGridTemplateType(), EQARNAxisGridTemplateType{1});
    line->SetDoubleValue2(2);
    line->SetOption1(3);
    EXPECT_THAT(std::tuple(line->GetDoubleValue1(), line->GetDoubleValue2(), line->GetOption1(), line->GetOption2()),
                FieldsAre(0, 2, 3, 0));

    auto* const row = line->OnCreateParamSetOfAxisGrid();
    EXPECT_THAT(*row, FieldsAre(1, 0, 1, L"", L""));
    EXPECT_TRUE(line->StoreParamSetOfAxisGrid(3, ~0u, row) &&
                line->StoreParamSetOfAxisGrid(3, 1, line->OnCreateParamSetOfAxisGrid()));
    // Kind 9 reads the set of kind 3. The map is sorted by number, so 1 comes ahead of ~0u, the
    // largest unsigned value, although it was stored later.
    EXPECT_THAT(line->GetParamSetsOfAxisGrid(9), ElementsAre(Key(1u), Pair(~0u, row)));
    EXPECT_TRUE(line->RemoveParamSetOfAxisGrid(3, 1));
    // Number 1 of kind 3 has just been removed, so storing it under kind 9 is refused for the kind
    // and not as a duplicate.
    ExpectRefusals(
        "QARNLineAxisGridTemplate",
        {
            {"StoreParamSetOfAxisGrid", kInvalid, [&] { return !line->StoreParamSetOfAxisGrid(9, 0, row); }},
            {"StoreParamSetOfAxisGrid", kSilent, [&] { return !line->StoreParamSetOfAxisGrid(9, 1, row); }},
            {"GetParamSetOfAxisGrid", kInvalidIndex, [&] { return !line->GetParamSetOfAxisGrid(9, 0); }},
            {"GetParamSetOfAxisGrid", kSilent, [&] { return !line->GetParamSetOfAxisGrid(9, ~0u); }},
            {"RemoveParamSetOfAxisGrid", kInvalidIndex, [&] { return !line->RemoveParamSetOfAxisGrid(9, 0); }},
            {"RemoveParamSetOfAxisGrid", kSilent, [&] { return !line->RemoveParamSetOfAxisGrid(3, 1); }},
        });
}

TEST_F(AxisGrids, AnEntityCollectsGeometryByAxisName) {
    CQARNAxisGridEntity* const entity = manager.OnCreateAxisGridEntity();
    EXPECT_EQ(entity->GetEntityType(), 2u);
    // The second entity takes the place of the first. Storing it again must not free it, and null
    // or an empty identifier changes nothing, since the lines below go on using entity.
    manager.StoreAxisGridEntity(L"id", manager.OnCreateAxisGridEntity());
    manager.StoreAxisGridEntity(L"id", entity);
    manager.StoreAxisGridEntity(L"id", entity);
    manager.StoreAxisGridEntity(L"id", nullptr);
    manager.StoreAxisGridEntity(L"", entity);

    CQARNCurve* const first = watch.NewCurve();
    CQARNCurve* const second = watch.NewCurve();
    // A new name creates its axis, here with the defaults expected below: no curve, kind 6 and
    // value 0.
    entity->AddAxisObject1(L"B", watch.NewCurve());
    // Name and curve together identify an axis. The second curve gives A another axis; the third
    // call finds the first curve again and changes its kind from 1 to 3, but leaves the value at 7
    // instead of 9.
    entity->SetAxis(L"A", first, 1, 7);
    entity->SetAxis(L"A", second, 2, 8);
    entity->SetAxis(L"A", first, 3, 9);
    entity->SetAxis(L"", first, 0, 0);
    // Points and objects are added by name alone and go to the first axis of that name. An empty
    // name is ignored, and a null object creates no axis C.
    entity->AddAxisPoint(L"A", 1, 2, 3);
    entity->AddAxisPoint(L"", 1, 2, 3);
    entity->AddAxisObject2(L"A", watch.NewCurve());
    entity->AddAxisObject3(L"B", watch.NewCurve());
    entity->AddAxisObject3(L"C", nullptr);

    std::vector<std::tuple<std::wstring, const void*, std::vector<std::size_t>>> axes;
    for (const auto& [name, axis] : entity->GetAxes()) {
        axes.push_back({name,
                        axis->Object,
                        {axis->Kind, axis->Value, axis->Points.size(), axis->Objects1.size(), axis->Objects2.size(),
                         axis->Objects3.size()}});
    }
    EXPECT_EQ(axes, (decltype(axes){{L"A", first, {3, 7, 1, 0, 1, 0}},
                                    {L"A", second, {2, 8, 0, 0, 0, 0}},
                                    {L"B", nullptr, {6, 0, 0, 1, 0, 1}}}));
    // The entity owns all five curves by now, so clearing the manager must free them.
    manager.ClearEntitiesAndConcreteAxisGrids();
    EXPECT_EQ(watch.Alive(), 0);
}

TEST_F(AxisGrids, AnAssistEntityListsEachReferenceOnce) {
    CQARNAssistAxisEntity* const entity = manager.OnCreateAssistAxisEntity();
    EXPECT_EQ(entity->GetIntAttr(), -1);
    CQARNCurve* const reference = watch.NewCurve();
    for (int round = 0; round < 2; ++round) {
        manager.AddAssistAxisEntity(entity);
        manager.AddAssistAxisEntity(nullptr);
        entity->AddReference(reference);
        entity->AddReference(nullptr);
        entity->AddPoint(1, 2, 3);
        entity->SetCurve(watch.NewCurve());
        entity->SetCurve(entity->GetCurve());
        entity->SetCurve(nullptr);
    }
    EXPECT_THAT(manager.GetAssistAxisEntities(), ElementsAre(entity));
    // Null is listed as a reference, and only once, whereas the manager does not list a null
    // entity.
    EXPECT_THAT(entity->GetReferences(), ElementsAre(reference, nullptr));
    // Three curves were made: the reference and one per round. The second round's curve replaced
    // and freed the first, while setting the same curve or null changed nothing, which leaves two.
    EXPECT_EQ(watch.Alive(), 2);
}

TEST_F(AxisGrids, AnAssistGridAndItsOldRecordAreHandedBack) {
    const auto old = Own(NewLine());
    const auto grid = Own(manager.OnCreateAssistAxisGrid(L"id", L"name", old.get()));
    EXPECT_EQ(grid->GetName(), L"name");
    // Replaces the old record without freeing it, as that one stays with the test.
    EXPECT_TRUE(grid->SetGeoInfoForAxisLine(NewLine()));
    EXPECT_FALSE(grid->SetGeoInfoForAxisLine(nullptr));
    EXPECT_TRUE(manager.StoreAssistAxisGrid(grid.get()));
    EXPECT_EQ(manager.GetAssistAxisGridByID(L"id"), grid.get());
    EXPECT_TRUE(manager.RemoveAssistAxisGridByID(L"id"));
    manager.ClearAssistAxisGrids();
    // Both records are still whole, three objects each: neither the replacement nor the removal
    // freed anything. The owners above do so when the test ends.
    EXPECT_EQ(watch.Alive(), 6);
}

TEST_F(AxisGrids, NoStoredGridKeepsAFreedTemplate) {
    CQARNAxisGridTemplate* const removed = manager.OnCreateLineAxisGridTemplate(L"removed", L"");
    CQARNAxisGridTemplate* const cleared = manager.OnCreateArcAxisGridTemplate(L"cleared", L"");
    const auto hostsOwn = Own(manager.OnCreateArcAxisGridTemplate());
    EXPECT_TRUE(manager.StoreAxisGridTemplate(removed) && manager.StoreAxisGridTemplate(cleared));
    // Grid 1 matches the template to be removed by identifier and pointer, grid 2 by identifier
    // only and grid 3 by pointer only.
    manager.StoreConcreteAxisGrid(manager.OnCreateLineAxisGrid(L"1", L"removed", removed));
    manager.StoreConcreteAxisGrid(manager.OnCreateArcAxisGrid(L"2", L"removed", cleared));
    manager.StoreConcreteAxisGrid(manager.OnCreateArcAxisGrid(L"3", L"other", removed));
    manager.StoreConcreteAxisGrid(manager.OnCreateArcAxisGrid(L"4", L"cleared", cleared));
    manager.StoreConcreteAxisGrid(manager.OnCreateArcAxisGrid(L"5", L"own", hostsOwn.get()));
    using Links = std::vector<std::pair<std::wstring, CQARNAxisGridTemplate*>>;
    const auto links = [&] {
        Links all;
        for (const auto& [id, grid] : manager.GetConcreteAxisGrids()) {
            all.emplace_back(grid->GetTemplateID(), grid->GetAxisGridTemplate());
        }
        return all;
    };

    EXPECT_FALSE(manager.GetConcreteAxisGridByID(L"4")->SetAxisGridTemplate(nullptr));
    // The argument is grid 1's own string, which the removal empties, so the manager must not
    // depend on it once it starts to change the grids.
    EXPECT_TRUE(manager.RemoveAxisGridTemplateByID(manager.GetConcreteAxisGridByID(L"1")->GetTemplateID()));
    // A matching identifier clears identifier and pointer, as in grids 1 and 2. A matching pointer
    // alone clears just the pointer, as in grid 3. Grid 4 is unchanged because setting null was
    // refused.
    EXPECT_EQ(links(), (Links{{}, {}, {L"other", nullptr}, {L"cleared", cleared}, {L"own", hostsOwn.get()}}));
    manager.ClearAxisGridTemplates();
    // Clearing drops the pointer of grid 4 but keeps its identifier, unlike a removal. Grid 5
    // keeps both, as its template was not stored in the manager.
    EXPECT_EQ(links(), (Links{{}, {}, {L"other", nullptr}, {L"cleared", nullptr}, {L"own", hostsOwn.get()}}));
    // Again the argument lives inside the object being removed. The grid also goes before hostsOwn
    // frees the template it points to.
    EXPECT_TRUE(manager.RemoveConcreteAxisGridByID(manager.GetConcreteAxisGridByID(L"5")->GetID()));
}

TEST_F(AxisGrids, ManagerRefusals) {
    // An arc grid takes the identifier, and a line grid is refused it below: both kinds share one
    // set of identifiers.
    manager.StoreConcreteAxisGrid(manager.OnCreateArcAxisGrid(L"taken", L"", nullptr));
    // A template or assist grid made without an identifier is refused with kNullPointer, although
    // the pointer is set. The temporary owner keeps it alive through the call and frees it
    // afterwards.
    ExpectRefusals(
        "QARNAxisGridMgr",
        {
            {"StoreAxisGridTemplate", kNullPointer,
             [&] { return !manager.StoreAxisGridTemplate(Own(manager.OnCreateLineAxisGridTemplate()).get()); }},
            {"StoreConcreteAxisGrid", kNullPointer, [&] { return !manager.StoreConcreteAxisGrid(nullptr); }},
            {"StoreConcreteAxisGrid", kSilent,
             [&] {
                 return !manager.StoreConcreteAxisGrid(Own(manager.OnCreateLineAxisGrid(L"taken", L"", nullptr)).get());
             }},
            {"StoreAssistAxisGrid", kNullPointer,
             [&] { return !manager.StoreAssistAxisGrid(Own(manager.OnCreateAssistAxisGrid()).get()); }},
            {"GetAxisGridTemplateByID", kEmptyID, [&] { return !manager.GetAxisGridTemplateByID(L""); }},
            {"GetConcreteAxisGridByID", kEmptyID, [&] { return !manager.GetConcreteAxisGridByID(L""); }},
            {"GetAssistAxisGridByID", kEmptyID, [&] { return !manager.GetAssistAxisGridByID(L""); }},
            {"RemoveAxisGridTemplateByID", kEmptyID, [&] { return !manager.RemoveAxisGridTemplateByID(L""); }},
            {"RemoveConcreteAxisGridByID", kEmptyID, [&] { return !manager.RemoveConcreteAxisGridByID(L""); }},
            {"RemoveAssistAxisGridByID", kEmptyID, [&] { return !manager.RemoveAssistAxisGridByID(L""); }},
            {"RemoveAxisGridTemplateByID", kSilent,
             [&] {
                 return !manager.RemoveAxisGridTemplateByID(L"absent") && !manager.RemoveAssistAxisGridByID(L"absent");
             }},
        });
}

}  // namespace
}  // namespace QARN::Test
