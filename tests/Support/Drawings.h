/*
 * Builds sample drawing objects and wraps saving and loading in functions that work with byte
 * vectors. `NewRich` fills an object according to its class, drawing on `NestedCurve` for
 * geometry, and `ForEachRich` passes such objects to a generic visitor. `Save` and `Load` turn the
 * library's raw buffers and pointers into owned values, so a test can save an object, load the
 * bytes and compare a second save.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <QARNModel/QARNModel.h>

// Drawings with every field filled, and the byte format's operations in the shape that tests and the fuzzer want.
namespace QARN::Test {

using Bytes = std::vector<std::uint8_t>;

/// A line inside as many composite curves as make `depth` objects.
inline std::unique_ptr<CQARNCurve> NestedCurve(int depth) {
    using namespace GeometryPrimitiveResource;
    std::unique_ptr<CQARNCurve> curve = std::make_unique<CQARNLine>(CQARNPosition(1, 2, 3), CQARNPosition(4, 5, 6));
    // The line counts as the first object: depth 3 gives a line in a composite in a composite, and
    // depth 1 or less the bare line.
    for (; depth > 1; --depth) {
        auto composite = std::make_unique<CQARNCompositeCurve>();
        composite->AddSubCurve(std::move(curve));
        curve = std::move(composite);
    }
    return curve;
}

template <class T>
Owned<T> NewRich() {
    using namespace Product;
    // The three helpers make new objects on each call, because the setters take ownership and
    // nothing may be shared. A given T uses some of them or none, hence the attribute.
    [[maybe_unused]] const auto model = [] {
        return new GeometryModelResource::CQARNExtrudedModel(NestedCurve(2), {0, 0, 7});
    };
    // The null entries here and in `curves` are deliberate: a list with gaps must survive saving
    // and loading too.
    [[maybe_unused]] const auto points = [] {
        return std::vector<CQARNPosition*>{new CQARNPosition(1, 2, 3), nullptr};
    };
    [[maybe_unused]] const auto curves = [] {
        return std::vector<CQARNCurve*>{nullptr, new GeometryPrimitiveResource::CQARNArc({1, 2, 3}, 4, 5, 6)};
    };

    Owned<T> rich(new T);
    // The block has none of the element setters in the other branch. `if constexpr` keeps the
    // branch that does not fit T from being compiled.
    if constexpr (std::is_same_v<T, GraphicLibResource::CQARNGeometryBlock>) {
        rich->SetCustomBlockFlg(true);
        rich->SetBlockName(L"a block's name");
        rich->SetBlock2dData(NestedCurve(1).release());
        rich->SetBlock3dData(model());
    } else {
        rich->SetElementID(L"an identifier");
        rich->SetFloorID(L"floor");
        rich->SetElementType(EQARNComponentType{-2});
        *rich->GetMatrixTransf(true) = CQARNTransf::Translation({7, 8, 9});
    }
    if constexpr (std::is_same_v<T, CQARNCurveElement>) {
        rich->SetCurve(NestedCurve(3).release());
    } else if constexpr (std::is_same_v<T, CQARNBlockElement>) {
        rich->SetBlockModel(model());
    } else if constexpr (std::is_same_v<T, CQARNTextElement>) {
        // The last character lies beyond U+FFFF, so it takes two units where wchar_t has 16 bits
        // and one where it has 32.
        rich->SetContent(L"轴线 \U00020BB7");
        rich->SetHeight(2.5);
        rich->SetInsertPoint({1, 2, 3});
    } else if constexpr (std::is_same_v<T, CQARNDimensionsElement>) {
        rich->SetDimensionText(NewRich<CQARNTextElement>().release());
        rich->SetDimensionPoint(points());
        rich->SetDimensionCurve(curves());
    } else if constexpr (std::is_same_v<T, CQARNBlobElement>) {
        // The bytes after 1, 2, 3 are zero. The element takes over the array.
        rich->SetBlobData(new std::uint8_t[600]{1, 2, 3}, 600);
    } else if constexpr (std::is_same_v<T, CQARNTwoDimCombinationElement>) {
        rich->SetPointVec(points());
        rich->SetCurveVec(curves());
        rich->SetTextVec({NewRich<CQARNTextElement>().release(), nullptr, NewRich<CQARNTextElement>().release()});
    }
    return rich;
}

/// Calls `visit` with a rich object of each of the eight classes.
template <class Visit>
void ForEachRich(Visit visit) {
    using namespace Product;
    // Each object dies at the end of its statement, so `visit` must not keep the reference.
    visit(*NewRich<GraphicLibResource::CQARNGeometryBlock>());
    visit(*NewRich<CQARNGeometryElement>());
    visit(*NewRich<CQARNCurveElement>());
    visit(*NewRich<CQARNBlockElement>());
    visit(*NewRich<CQARNTextElement>());
    visit(*NewRich<CQARNDimensionsElement>());
    visit(*NewRich<CQARNBlobElement>());
    visit(*NewRich<CQARNTwoDimCombinationElement>());
}

/// Empty when saving is refused.
template <class T>
Bytes Save(const T* object) {
    void* buffer = nullptr;
    // The result of `savedata` is not looked at: a refusal shows as a size of 0, which makes the
    // returned vector empty.
    std::uint32_t size = 0;
    T::savedata(object, buffer, size);
    // The buffer comes from malloc, so it must go back through `free` and not `delete`.
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> bytes(static_cast<std::uint8_t*>(buffer), &std::free);
    return {bytes.get(), bytes.get() + size};
}

template <class T>
bool Load(Owned<T>& object, const Bytes& bytes) {
    T* loaded = nullptr;
    const bool accepted = T::loaddata(loaded, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // Replaces the caller's object even after a refusal, with whatever `loaddata` left in
    // `loaded`, which starts as null.
    object.reset(loaded);
    return accepted;
}

}  // namespace QARN::Test
