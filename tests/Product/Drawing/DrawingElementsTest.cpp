#include "Support/Drawings.h"
#include "Support/Host.h"

namespace QARN::Test {
namespace {

using DrawingElements = Host;

template <class Element>
Owned<Element> CloneOf(const Owned<Element>& element) {
    return Own(Element::cast(element->Clone()));
}

template <class Element>
void ExpectCloneWithBasePart(int type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(Own(new Element)->GetElementType(), Type::None);
    const auto element = Own(new Element(L"id"));
    element->SetFloorID(L"floor");
    element->GetPropertyParmetersPtr(true)->SetParameter(Parameter::GeoLayer, {L"layer"});
    *element->GetMatrixTransf(true) = CQARNTransf::Translation({1, 2, 3});
    element->CopyFrom(element.get());
    element->CopyFrom(nullptr);

    const auto clone = CloneOf(element);
    EXPECT_EQ(clone->GetElementType(), Type{type});
    EXPECT_THAT(clone->GetElementID(), SizeIs(36));
    EXPECT_EQ(clone->GetFloorID(), L"floor");
    EXPECT_THAT(clone->GetPropertyParmetersPtr(false)->GetParameters(), SizeIs(1));
    EXPECT_EQ(*clone->GetMatrixTransf(false), CQARNTransf::Translation({1, 2, 3}));

    element->CopyFrom(Own(new Element(L"blank")).get());
    EXPECT_EQ(element->GetElementID(), L"id");
    EXPECT_EQ(element->GetPropertyParmetersPtr(false), nullptr);
    EXPECT_EQ(element->GetMatrixTransf(false), nullptr);
}

/// How many composites stand around the first curve that is none, each holding only the next, and that curve.
std::pair<int, const CQARNCurve*> Unwrap(const CQARNCurve* curve) {
    int composites = 0;
    while (const auto* const composite = dynamic_cast<const CQARNCompositeCurve*>(curve)) {
        const auto& parts = *composite->GetSubCurves();
        curve = parts.size() == 1 ? parts.front() : nullptr;
        ++composites;
    }
    return {composites, curve};
}

template <class Element>
bool RefusesToSave(const Owned<Element>& element) {
    void* buffer = &buffer;
    std::uint32_t size = 1;
    return !Element::savedata(element.get(), buffer, size) && !buffer && size == 0;
}

TEST_F(DrawingElements, GeometryOfAnyDepthIsClonedCopiedRefusedAndFreed) {
    auto curve = Own(new CQARNCurveElement(L"curve"));
    curve->SetCurve(NestedCurve(kDeep).release());
    auto block = Own(new CQARNBlockElement(L"block"));
    block->SetBlockModel(new CQARNExtrudedModel(NestedCurve(kDeep), {0, 0, 1}));
    EXPECT_TRUE(RefusesToSave(curve));
    EXPECT_TRUE(RefusesToSave(block));

    const auto copy = Own(new CQARNCurveElement(L"copy"));
    copy->CopyFrom(curve.get());
    const std::pair clones(CloneOf(curve), CloneOf(block));
    curve.reset();
    block.reset();
    const CQARNCurve* const deepCurves[] = {
        copy->GetCurve(), clones.first->GetCurve(),
        dynamic_cast<const CQARNExtrudedModel&>(*clones.second->GetBlockModel()).GetOutline()};
    for (const CQARNCurve* const deep : deepCurves) {
        const auto [composites, innermost] = Unwrap(deep);
        EXPECT_EQ(composites, kDeep - 1);
        ASSERT_NE(dynamic_cast<const CQARNLine*>(innermost), nullptr);
        EXPECT_EQ(static_cast<const CQARNLine*>(innermost)->GetEnd(), CQARNPosition(4, 5, 6));
    }
}

TEST_F(DrawingElements, CloneUnderAFreshIdentifierWithTheBasePart) {
    ExpectCloneWithBasePart<CQARNCurveElement>(3400);
    ExpectCloneWithBasePart<CQARNBlockElement>(3401);
    ExpectCloneWithBasePart<CQARNTextElement>(3402);
    ExpectCloneWithBasePart<CQARNDimensionsElement>(3403);
    ExpectCloneWithBasePart<CQARNTwoDimCombinationElement>(3405);
    EXPECT_EQ(Own(new CQARNGeometryElement)->Clone(), nullptr);
}

TEST_F(DrawingElements, CopyOnlyFromTheirOwnClassAndType) {
    const auto curve = Own(new CQARNCurveElement(L"curve"));
    curve->SetCurve(watch.NewCurve());
    const auto text = Own(new CQARNTextElement(L"text"));
    text->SetElementType(Type::CurveElement);
    curve->CopyFrom(text.get());
    curve->CopyFrom(Own(new CQARNCurveElement).get());
    EXPECT_NE(curve->GetCurve(), nullptr);
    EXPECT_EQ(CQARNCurveElement::cast(text.get()), nullptr);
}

TEST_F(DrawingElements, CurvesAndModelsAreReplacedAndCloned) {
    const auto curve = Own(new CQARNCurveElement(L"curve"));
    const auto block = Own(new CQARNBlockElement(L"block"));
    for (int round = 0; round < 2; ++round) {
        curve->SetCurve(watch.NewCurve());
        curve->SetCurve(curve->GetCurve());
        block->SetBlockModel(watch.NewModel());
        block->SetBlockModel(block->GetBlockModel());
    }
    EXPECT_EQ(watch.Alive(), 2);
    const std::pair clones(CloneOf(curve), CloneOf(block));
    EXPECT_EQ(watch.Alive(), 4);
}

TEST_F(DrawingElements, ListSettersFreeOnlyWhatTheyDrop) {
    const auto combination = Own(new CQARNTwoDimCombinationElement(L"id"));
    CQARNCurve* const kept = watch.NewCurve();
    combination->SetCurveVec({watch.NewCurve(), kept});
    combination->SetCurveVec({nullptr, kept});
    combination->SetPointVec({new CQARNPosition(1, 2, 3), nullptr});
    combination->SetPointVec(combination->GetPointVec());
    combination->SetTextVec({nullptr, new CQARNTextElement(L"text")});
    combination->SetTextVec(combination->GetTextVec());
    EXPECT_EQ(watch.Alive(), 1);

    const auto clone = CloneOf(combination);
    combination->ClearCurveVec();
    combination->ClearPointVec();
    combination->ClearTextVec();
    EXPECT_EQ(watch.Alive(), 1);
    EXPECT_THAT(clone->GetPointVec(), ElementsAre(Pointee(CQARNPosition(1, 2, 3)), nullptr));
    EXPECT_THAT(clone->GetTextVec(), ElementsAre(nullptr, testing::NotNull()));
}

TEST_F(DrawingElements, ADimensionCopiesIntoTheTextItHas) {
    const auto source = Own(new CQARNDimensionsElement(L"source"));
    source->SetDimensionPoint({new CQARNPosition(1, 2, 3)});
    source->SetDimensionCurve({watch.NewCurve()});
    const auto handedBack = Own(new CQARNTextElement(L"first"));
    source->SetDimensionText(handedBack.get());
    source->SetDimensionText(new CQARNTextElement(L"second"));

    const auto target = CloneOf(source);
    CQARNTextElement* const text = target->GetDimensionText();
    EXPECT_THAT(text->GetElementID(), SizeIs(36));
    source->GetDimensionText()->SetContent(L"3600");
    source->GetDimensionText()->SetHeight(2.5);
    source->GetDimensionText()->SetInsertPoint({4, 5, 6});
    target->CopyFrom(source.get());
    ASSERT_EQ(target->GetDimensionText(), text);
    EXPECT_EQ(std::tuple(text->GetContent(), text->GetHeight(), text->GetInsertPoint()),
              std::tuple(L"3600", 2.5, CQARNPosition(4, 5, 6)));
    EXPECT_THAT(target->GetDimensionPoint(), SizeIs(1));
    EXPECT_EQ(watch.Alive(), 2);

    target->CopyFrom(Own(new CQARNDimensionsElement(L"blank")).get());
    EXPECT_EQ(target->GetDimensionText(), nullptr);
    source->RemoveDimensionCurve();
    EXPECT_EQ(watch.Alive(), 0);
}

TEST_F(DrawingElements, ABlobCloneCarriesOnlyTheBytes) {
    const auto blob = Own(new CQARNBlobElement(L"id"));
    const auto handedBack = std::make_unique<std::uint8_t[]>(1);
    blob->SetBlobData(handedBack.get(), 1);
    blob->SetBlobData(new std::uint8_t[]{1, 2, 3}, 3);
    blob->SetFloorID(L"floor");
    blob->CopyFrom(blob.get());
    const auto clone = CloneOf(blob);
    blob->Clear();

    std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    clone->GetBlobData(data, size);
    EXPECT_THAT(std::vector(data, data + size), ElementsAre(1, 2, 3));
    EXPECT_EQ(clone->GetFloorID(), L"");
    blob->GetBlobData(data, size);
    EXPECT_EQ(std::tuple(data, size), std::tuple(nullptr, 0u));
}

}  // namespace
}  // namespace QARN::Test
