#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Kind = EQARNGeometryPropertyType;

class GeometryProperty : public Host {
protected:
    template <class Description>
    Description& Describe(std::uint32_t kind) {
        property.reset(new CQARNGeometryProperty(Kind{kind}));
        EXPECT_EQ(property->GetGeometryInfos(false), nullptr);
        SQARNCompGeometryInfos& description = *property->GetGeometryInfos(true);
        EXPECT_EQ(typeid(description), typeid(Description));
        return dynamic_cast<Description&>(description);
    }

    template <class Description>
    Description& CloneAndDropSource() {
        property.reset(property->Clone());
        return dynamic_cast<Description&>(*property->GetGeometryInfos(false));
    }

    std::vector<CQARNCurve*> Curves() const {
        std::vector<CQARNCurve*> curves{nullptr};
        property->GetGeometryCurves(curves);
        return curves;
    }

    Owned<CQARNGeometryProperty> property{new CQARNGeometryProperty(Kind::None)};
};

TEST_F(GeometryProperty, AnUnknownKindHasNoDescription) {
    EXPECT_EQ(property->GetGeometryInfos(true), nullptr);
    EXPECT_EQ(Own(property->Clone())->GetGeometryInfos(true), nullptr);
    EXPECT_THAT(Curves(), IsEmpty());
}

TEST_F(GeometryProperty, OfIndexTwoAndThreeOnlyOneCounts) {
    CurveMap& linear = Describe<SQARNMEPLeadContainerGeoInfos>(90).curves;
    linear = {{0, nullptr}, {1, watch.NewCurve()}, {2, watch.NewCurve()}};
    EXPECT_THAT(Curves(), ElementsAre(linear[1], linear[2]));
    linear[3] = nullptr;
    EXPECT_THAT(Curves(), ElementsAre(linear[1]));

    CurveMap& blocky = Describe<SQARNBlockyGeoInfo>(1).curves;
    blocky[3] = watch.NewCurve();
    EXPECT_THAT(Curves(), ElementsAre(blocky[3]));
    blocky[2] = watch.NewCurve();
    EXPECT_THAT(Curves(), ElementsAre(blocky[2]));
}

TEST_F(GeometryProperty, ACompositeCurveGivesItsParts) {
    auto* const composite = new CQARNCompositeCurve;
    composite->AddSubCurve(std::unique_ptr<CQARNCurve>(watch.NewCurve()));
    composite->AddSubCurve(std::unique_ptr<CQARNCurve>(watch.NewCurve()));
    auto& wells = Describe<SQARNCustomWellGeoInfos>(22).wells;
    wells.push_back(nullptr);
    for (CQARNCurve* const curve : std::vector<CQARNCurve*>{composite, nullptr, watch.NewCurve(EQARNCurveType{86})}) {
        wells.emplace_back(property->OnCreateSingleWellGeoParam())->curve = curve;
    }
    EXPECT_EQ(Curves(), *composite->GetSubCurves());
}

TEST_F(GeometryProperty, OwnsOneModel) {
    CQARNGeometryModel* const model = watch.NewModel();
    EXPECT_TRUE(property->SetGeometryModel(watch.NewModel()) && property->SetGeometryModel(model));
    ExpectRefusals("QARNGeometryProperty",
                   {
                       {"SetGeometryModel", kNullPointer, [&] { return !property->SetGeometryModel(nullptr); }},
                       {"SetGeometryModel", kSilent, [&] { return !property->SetGeometryModel(model); }},
                   });
    EXPECT_EQ(property->GetGeometryModel(), model);
    EXPECT_EQ(watch.Alive(), 1);
    property->ReleaseGeometryModel();
    EXPECT_EQ(watch.Alive(), 0);
}

TEST_F(GeometryProperty, ABlockyCloneCarriesAllButTheExtras) {
    auto& blocky = Describe<SQARNBlockyGeoInfo>(1);
    blocky.flag = true;
    blocky.value = blocky.extra1 = blocky.extra2 = 2;
    blocky.position = {1, 2, 3};
    blocky.vector = new CQARNVector(1, 0, 0);
    blocky.vector2 = new CQARNVector(0, 1, 0);
    blocky.scale = new CQARNScale(2, 2, 2);
    blocky.curves = {{4, nullptr}, {5, watch.NewCurve()}};
    property->SetGeometryModel(watch.NewModel());
    *property->GetMatrixTransf(true) = CQARNTransf::Translation({7, 0, 0});

    const auto& clone = CloneAndDropSource<SQARNBlockyGeoInfo>();
    EXPECT_EQ(std::tuple(clone.flag, clone.value, clone.extra1, clone.extra2), std::tuple(true, 2, 0, 0));
    EXPECT_EQ(std::tuple(clone.position, *clone.vector, *clone.vector2, *clone.scale),
              std::tuple(CQARNPosition(1, 2, 3), CQARNVector(1, 0, 0), CQARNVector(0, 1, 0), CQARNScale(2, 2, 2)));
    EXPECT_THAT(clone.curves, ElementsAre(Pair(4, nullptr), Key(5)));
    EXPECT_EQ(*property->GetMatrixTransf(false), CQARNTransf::Translation({7, 0, 0}));
    EXPECT_EQ(watch.Alive(), 2);
}

TEST_F(GeometryProperty, AFacetCloneCarriesOnlyAPlane) {
    Describe<SQARNLinearGeoInfo>(0).curves[0] = watch.NewCurve();
    EXPECT_THAT(CloneAndDropSource<SQARNLinearGeoInfo>().curves, SizeIs(1));

    auto& facet = Describe<SQARNFacetGeoInfo>(2);
    facet.curves[0] = watch.NewCurve();
    facet.surface = new CQARNPlane({0, 0, 9}, {1, 0, 0}, {0, 1, 0});
    const auto& clone = CloneAndDropSource<SQARNFacetGeoInfo>();
    EXPECT_THAT(clone.curves, SizeIs(1));
    EXPECT_EQ(dynamic_cast<CQARNPlane&>(*clone.surface).GetOrigin().GetZ(), 9);

    Describe<SQARNFacetGeoInfo>(2).surface = watch.NewSurface();
    EXPECT_EQ(CloneAndDropSource<SQARNFacetGeoInfo>().surface, nullptr);
}

TEST_F(GeometryProperty, ItemsAreFreedAndNotCloned) {
    auto& beam = Describe<SQARNNewBeamGeoInfos>(20);
    beam.value = 4;
    beam.curves[0] = watch.NewCurve();
    beam.items = {property->OnCreateNewBeamItem(), nullptr};
    beam.items[0]->object = watch.NewModel();
    const auto& clone = CloneAndDropSource<SQARNNewBeamGeoInfos>();
    EXPECT_EQ(std::tuple(clone.value, clone.curves.size(), clone.items.size()), std::tuple(4, 0u, 0u));
    EXPECT_EQ(watch.Alive(), 0);

    Describe<SQARNRaftBoardGeoInfos>(21).items = {property->OnCreateRaftBoardItem(), nullptr};
    EXPECT_THAT(CloneAndDropSource<SQARNRaftBoardGeoInfos>().items, IsEmpty());
    Describe<SQARNEarthworkGeoInfos>(23).itemLists = {{1, {property->OnCreateEarthworkItem(), nullptr}}, {2, {}}};
    EXPECT_THAT(CloneAndDropSource<SQARNEarthworkGeoInfos>().itemLists, IsEmpty());
}

}  // namespace
}  // namespace QARN::Test
