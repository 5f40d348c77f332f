// Which check of the byte format refuses what. The program reads and writes over a stream pair of its own, with
// serializers of its own in the process-wide registries, so it must not call the library's `savedata` or `loaddata`.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Product/Drawing/ByteFormat/DataStreams.h"
#include "Product/Drawing/ByteFormat/Forms.h"
#include "Support/StoredBytes.h"

namespace QARN::Test {
namespace {

using namespace GeometryModelResource;
using namespace GeometryPrimitiveResource;
using namespace Product;
using namespace QZ_SERIALIZE;

/// What the stream's error says of `work`, or null when it runs to its end.
template <class Work>
const char* ReasonOf(Work work) {
    // Only the stream's own error becomes a reason; another exception passes through to the test.
    try {
        work();
        return nullptr;
    } catch (const stream_error& error) {
        return error.what();
    }
}

template <class T>
const char* ReasonForReading(const Bytes& bytes) {
    DataInput& in = GetDataStreams().Input;
    // Drops what an earlier read registered, which may have stopped halfway, so that each buffer
    // is judged on its own.
    classSerializeobjs_load::m_instance.reset();
    in.stream() = MemIO(bytes.data(), bytes.size());
    return ReasonOf([&in] { ReadBuffer<T>(in); });
}

/// Leaves what it wrote in the pair's writer.
template <class T>
const char* ReasonForWriting(const T* object) {
    DataOutput& out = GetDataStreams().Output;
    classSerializeobjs_save::m_instance.reset();
    // Empties the writer, so that `Written` afterwards returns this object's bytes alone.
    out.stream().init(0);
    return ReasonOf([&] { WriteBuffer(out, object); });
}

// Returns a copy, because the next write reuses the stream.
Bytes Written() {
    AutoGrownMemIO& written = GetDataStreams().Output.stream();
    return {written.data(), written.data() + written.size()};
}

TEST(RefusalReason, EachDamagedBufferIsRefusedByItsOwnCheck) {
    for (const DamagedBuffer& buffer : kDamagedBuffers) {
        EXPECT_STREQ(ReasonForReading<CQARNGeometryElement>(Hex(buffer.Hex)), buffer.Reason) << buffer.What;
    }
    // An undamaged buffer, read three times. It is accepted as its own class first, so the two
    // refusals after that come from the class asked for and not from the bytes.
    const Bytes element = Hex("76 01 3A 00 " + kBlank);
    EXPECT_STREQ(ReasonForReading<CQARNGeometryElement>(element), nullptr);
    EXPECT_STREQ(ReasonForReading<CQARNCurveElement>(element), kWrongClass) << "a base class for a derived one";
    EXPECT_STREQ(ReasonForReading<GraphicLibResource::CQARNGeometryBlock>(element), kWrongClass)
        << "an element for a block";
}

TEST(RefusalReason, AProperPrefixIsRefusedForWantOfData) {
    ForEachRich([]<class T>(T& rich) {
        ASSERT_EQ(ReasonForWriting(&rich), nullptr);
        // Cuts one byte at a time, from one short of the whole down to an empty buffer. A cut
        // either ends inside a value or leaves a count larger than the data behind it, hence the
        // two accepted reasons.
        for (Bytes bytes = Written(); !bytes.empty();) {
            bytes.pop_back();
            EXPECT_THAT(ReasonForReading<T>(bytes),
                        testing::AnyOf(testing::StrEq(kEndsEarly), testing::StrEq(kCountExceedsData)))
                << typeid(T).name() << " cut to " << bytes.size();
        }
    });
}

TEST(RefusalReason, WhatCouldNotBeReadBackIsRefusedByItsOwnCheck) {
    // Classes that the library does not know, each derived from one that it does. HostsCurve
    // reports the type Line and is still refused, so the check goes by the class and not by the
    // reported type.
    struct HostsText final : CQARNTextElement {};
    struct HostsCurve final : CQARNCurve {
        EQARNCurveType GetCurveType() const override { return EQARNCurveType::Line; }
        CQARNCurve* Clone() const override { return new HostsCurve; }
    };
    struct HostsModel final : CQARNGeometryModel {
        CQARNGeometryModel* Clone() const override { return new HostsModel; }
    };
    // The element takes over the curve, and the table below owns the element, so both are freed
    // with it.
    const auto curve = [](CQARNCurve* geometry) {
        auto* element = new CQARNCurveElement;
        element->SetCurve(geometry);
        return element;
    };
    auto* block = new CQARNBlockElement;
    block->SetBlockModel(new HostsModel);
    auto* blob = new CQARNBlobElement;
    // One byte is enough behind the claimed size. That size is already the largest 32-bit number,
    // so with the element's other fields the total cannot fit.
    blob->SetBlobData(new std::uint8_t[1], 0xFFFFFFFF);  // refused before a byte of it is read

    std::vector<std::tuple<const char*, Owned<CQARNGeometryElement>, const char*>> refused;
    refused.emplace_back("a text of the host's class", new HostsText, "the class is not registered");
    refused.emplace_back("a curve of the host's class", curve(new HostsCurve), "the curve's class has no byte form");
    refused.emplace_back("a model of the host's class", block, "the model's class has no byte form");
    // NestedCurve(65) is a line inside 64 composite curves.
    refused.emplace_back("65 levels of geometry", curve(NestedCurve(65).release()), "the geometry nests too deep");
    refused.emplace_back("more bytes than 32 bits count", blob, "the data outgrows a 32-bit size");
    // 0x110000 is one past the last code point that a surrogate pair can express. A 16-bit wchar_t
    // could not hold it, so the case exists only where the type is wider.
    if constexpr (sizeof(wchar_t) > 2) {
        auto* text = new CQARNTextElement;
        text->SetContent({static_cast<wchar_t>(0x110000)});
        refused.emplace_back("a character beyond U+10FFFF", text, "a character has no UTF-16 form");
    }
    // The reason is compared as text, so a refusal by a different check fails the row too.
    for (const auto& [what, element, reason] : refused) {
        EXPECT_STREQ(ReasonForWriting(element.get()), reason) << what;
    }
}

}  // namespace
}  // namespace QARN::Test
