#pragma once

#include <tuple>

#include <QARNModel/Product/Drawing/QARNBlobElement.h>
#include <QARNModel/Product/Drawing/QARNBlockElement.h>
#include <QARNModel/Product/Drawing/QARNCurveElement.h>
#include <QARNModel/Product/Drawing/QARNDimensionsElement.h>
#include <QARNModel/Product/Drawing/QARNTextElement.h>
#include <QARNModel/Product/Drawing/QARNTwoDimCombinationElement.h>
#include <QARNModel/Resource/GraphicLib/QARNGeometryBlock.h>

namespace QARN::Product {

/// What is stored of each class. Writing, reading and replacing all follow from these rows, and so does
/// docs/byte-format.md. Stored buffers depend on every id and on the order of every list of fields.
struct ByteFormat {
    using Blob = CQARNBlobElement::Blob;
    using Block = GraphicLibResource::CQARNGeometryBlock;

    template <class T, std::uint32_t Id>
    struct Class {
        using Type = T;
        static constexpr std::uint32_t kId = Id;
    };

    // clang-format off
    using Classes = std::tuple<
        Class<Block, 53>,
        Class<CQARNGeometryElement, 58>,
        Class<CQARNCurveElement, 59>,
        Class<CQARNBlockElement, 60>,
        Class<CQARNTextElement, 61>,
        Class<CQARNDimensionsElement, 62>,
        Class<CQARNBlobElement, 63>,
        Class<CQARNTwoDimCombinationElement, 64>>;
    // clang-format on

    /// Whether the fields of `CQARNGeometryElement` come before the class's own.
    template <class T>
    static constexpr bool kHasBasePart =
        std::is_base_of_v<CQARNGeometryElement, T> && !std::is_same_v<CQARNGeometryElement, T>;

    static auto Fields(Block& b) { return std::tie(b.m_custom, b.m_name, b.m_curve, b.m_model); }
    static auto Fields(CQARNGeometryElement& e) { return std::tie(e.m_id, e.m_floorID, e.m_transform, e.m_type); }
    static auto Fields(CQARNCurveElement& e) { return std::tie(e.m_curve); }
    static auto Fields(CQARNBlockElement& e) { return std::tie(e.m_model); }
    static auto Fields(CQARNTextElement& e) { return std::tie(e.m_content, e.m_height, e.m_insertPoint); }
    static auto Fields(CQARNDimensionsElement& e) { return std::tie(e.m_text, *e.m_points, *e.m_curves); }
    static auto Fields(CQARNBlobElement& e) { return std::tie(e.m_blob); }
    static auto Fields(CQARNTwoDimCombinationElement& e) { return std::tie(*e.m_points, *e.m_curves, *e.m_texts); }

    /// Exchanges all that is stored of two objects.
    template <class T>
    static void Swap(T& a, T& b) noexcept {
        if constexpr (kHasBasePart<T>) {
            Swap<CQARNGeometryElement>(a, b);
        }
        auto fields = Fields(b);
        Fields(a).swap(fields);
    }
};

}  // namespace QARN::Product
