/*
 * Checks that cloned curves and models stand on their own and that a plane refuses a matrix that
 * flattens it. The clone tests build composite curves, destroy the source and then read the clone,
 * by casting to concrete types or by comparing serialized bytes. Those bytes must be taken while
 * the source still exists.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

TEST(Geometry, ClonesOutliveTheirSource) {
    auto outline = std::make_unique<CQARNCompositeCurve>();
    outline->AddSubCurve(std::make_unique<CQARNLine>(CQARNPosition(), CQARNPosition(1, 2, 3)));
    // The null is dropped, not stored: three calls leave two parts, so the arc is found at index 1
    // below.
    outline->AddSubCurve(nullptr);
    outline->AddSubCurve(std::make_unique<CQARNArc>(CQARNPosition(), 5, 0, 1));
    // The model is a temporary that dies at the end of this statement, taking its outline with it.
    const auto clone = Own(CQARNExtrudedModel(std::move(outline), {0, 0, 3}).Clone());

    const auto& parts = *dynamic_cast<const CQARNCompositeCurve&>(*clone->GetOutline()).GetSubCurves();
    ASSERT_THAT(parts, SizeIs(2));
    EXPECT_EQ(dynamic_cast<CQARNLine&>(*parts[0]).GetEnd(), CQARNPosition(1, 2, 3));
    EXPECT_EQ(dynamic_cast<CQARNArc&>(*parts[1]).GetRadius(), 5);
}

std::vector<std::uint8_t> BytesOf(const CQARNCurve& curve) {
    QZ_SERIALIZE::DataOutput out;
    serialize_out(&curve, out);
    // The bytes are copied because the stream is destroyed with out on return.
    return {out.stream().data(), out.stream().data() + out.stream().size()};
}

TEST(Geometry, ACompositeCloneHasEveryPartInItsPlace) {
    auto inner = std::make_unique<CQARNCompositeCurve>();
    inner->AddSubCurve(std::make_unique<CQARNArc>(CQARNPosition(1, 1, 1), 2, 0, 1));
    inner->AddSubCurve(std::make_unique<CQARNCompositeCurve>());
    inner->AddSubCurve(std::make_unique<CQARNLine>(CQARNPosition(), CQARNPosition(3, 3, 3)));
    auto middle = std::make_unique<CQARNCompositeCurve>();
    middle->AddSubCurve(std::move(inner));
    middle->AddSubCurve(std::make_unique<CQARNArc>(CQARNPosition(4, 4, 4), 5, 1, 2));
    auto source = std::make_unique<CQARNCompositeCurve>();
    source->AddSubCurve(std::make_unique<CQARNLine>(CQARNPosition(6, 6, 6), CQARNPosition()));
    source->AddSubCurve(std::move(middle));
    source->AddSubCurve(std::make_unique<CQARNLine>(CQARNPosition(), CQARNPosition(7, 7, 7)));

    const auto bytes = BytesOf(*source);
    const auto clone = Own(source->Clone());
    source.reset();
    EXPECT_EQ(BytesOf(*clone), bytes);
}

TEST(Geometry, APlaneFollowsATransformThatDoesNotCollapseIt) {
    CQARNPlane plane({1, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const CQARNTransf quarterTurn({{{0, -1, 0, 10}, {1, 0, 0, 20}, {0, 0, 1, 30}}});
    EXPECT_TRUE(plane.TransformBy(quarterTurn));
    // The U axis is (0, 1, 0) by now, and this matrix zeroes y, which would leave it without
    // length. The refusal must not change the plane, or the checks below fail.
    EXPECT_FALSE(plane.TransformBy(CQARNTransf({{{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}}})));
    // (1, 0, 0) turns into (0, 1, 0) and is then shifted by (10, 20, 30). The axes turn but are
    // not shifted.
    EXPECT_EQ(plane.GetOrigin(), CQARNPosition(10, 21, 30));
    EXPECT_EQ(plane.GetUAxis(), CQARNVector(0, 1, 0));
    EXPECT_EQ(plane.GetVAxis(), CQARNVector(-1, 0, 0));
}

}  // namespace
}  // namespace QARN::Test
