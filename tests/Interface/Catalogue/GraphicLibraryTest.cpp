/*
 * Checks who holds geometry objects after a class replaces, refuses or drops them. The tests keep
 * in Own what should come back to them, and pass bare pointers for what the class takes over. The
 * count of living watched objects shows whether something was freed too early or not at all.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

using GraphicLibrary = Host;

TEST_F(GraphicLibrary, ABlockHandsOldGeometryBack) {
    const auto curve = Own(watch.NewCurve());
    const auto model = Own(watch.NewModel());
    CQARNGeometryBlock block;
    block.SetBlock2dData(curve.get());
    block.SetBlock3dData(model.get());
    block.SetBlock2dData(watch.NewCurve());
    block.SetBlock3dData(watch.NewModel());
    block.SetBlock2dData(block.GetBlock2dData());
    // These are the first curve and model and their replacements. Setters that freed the old
    // objects would leave 2.
    EXPECT_EQ(watch.Alive(), 4);

    _SQARNValue value;
    block.SetBlockParameter(Parameter::Width, {L"old", L"old"});
    block.SetBlockParameter(Parameter::Width, {L"1", L"m"});
    EXPECT_TRUE(block.GetBlockParameter(Parameter::Width, value));
    EXPECT_THAT(value, FieldsAre(L"1", L"m"));
    // A missing parameter also empties the output, which still held 1 and m.
    EXPECT_FALSE(block.GetBlockParameter(Parameter::Height, value));
    EXPECT_THAT(value, FieldsAre(L"", L""));
}

TEST_F(GraphicLibrary, TheManagerKeepsTheFirstBlockOfAnIdentifier) {
    IQARNGraphLibraryMgr& manager = *project->GetGraphLibraryMgr(true);
    CQARNGeometryBlock* const stored = manager.OnCreateGeometryBlock();
    const auto refused = Own(manager.OnCreateGeometryBlock());
    EXPECT_TRUE(manager.AddEntity(L"id", stored));
    // Each lambda gives true when the add is refused. An empty identifier or a null block is
    // expected as kInvalid, a taken identifier as kSilent.
    ExpectRefusals("QARNGraphLibraryMgr",
                   {
                       {"AddEntity", kInvalid, [&] { return !manager.AddEntity(L"", refused.get()); }},
                       {"AddEntity", kInvalid, [&] { return !manager.AddEntity(L"other", nullptr); }},
                       {"AddEntity", kSilent, [&] { return !manager.AddEntity(L"id", refused.get()); }},
                   });
    EXPECT_THAT(manager.GetEntities(), ElementsAre(Pair(L"id", stored)));
}

TEST_F(GraphicLibrary, TheDrawingSectionHandsBackWhatItDrops) {
    IQARNGeometryElementSection& section = *project->GetGeometryElementSection(true);
    const auto handedBack = Own(new CQARNTextElement);
    section.AddGeometryElement(handedBack.get());
    section.DetachGeometryElements();
    section.AddGeometryElement(handedBack.get());

    auto* const kept = new CQARNCurveElement;
    kept->SetCurve(watch.NewCurve());
    // Drops the text element without freeing it, since the test still owns that one.
    section.SetGeometryElements({kept});
    section.SetGeometryElements(section.GetGeometryElements());
    section.AddGeometryElements(section.GetGeometryElements());
    section.AddGeometryElements({nullptr});
    section.AddGeometryElement(nullptr);
    // Setting or adding the section's own list changed nothing, and of the two nulls offered, one
    // in bulk and one alone, one is stored.
    EXPECT_THAT(section.GetGeometryElements(), ElementsAre(kept, nullptr));
    section.ClearGeometryElements();
    // The curve must go with its element when the section is cleared.
    EXPECT_EQ(watch.Alive(), 0);
}

}  // namespace
}  // namespace QARN::Test
