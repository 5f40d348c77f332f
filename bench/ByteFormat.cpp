/*
 * Times saving an element to bytes and loading it back, beside a floor that does little more than
 * move the same bytes. For texts the floor is a hand-written record, and before the clock starts
 * the library's bytes must equal the record's, so both sides handle one layout. For a blob the
 * floor is two vector copies. Inputs are built outside the timed part, while allocating and
 * freeing the buffers and loaded results is inside it.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include <benchmark/benchmark.h>

#include <QARNModel/QARNModel.h>

#include "Comparison.h"

namespace QARN::Bench {
namespace {

using namespace Product;

// Owns one malloc block. Copying a `Buffer` would make two destructors free the same block, and
// `PlainText::Save` overwrites `Bytes` without freeing what it held, so each save needs a fresh
// one.
struct Buffer {
    ~Buffer() { std::free(Bytes); }
    void* Bytes = nullptr;
    std::uint32_t Size = 0;
};

template <class T>
void SaveAndLoad(const T& element) {
    Buffer buffer;
    T* loaded = nullptr;
    // `&&` finishes the save first, so `Bytes` and `Size` are filled before the load reads them.
    Require(T::savedata(&element, buffer.Bytes, buffer.Size) && T::loaddata(loaded, buffer.Bytes, buffer.Size));
    loaded->FreeMyself();
}

/// A text element as a plain record, with a writer and a reader that know just this one layout and check nothing.
struct PlainText {
    std::wstring ID;
    std::wstring FloorID;
    std::uint32_t Type = 0;
    std::wstring Content;
    std::array<double, 4> HeightAndPoint{};

    static constexpr std::uint8_t kHeader[] = {0x76, 1, 61, 0, 0};

    void Save(Buffer& buffer) const {
        // For `kText` this is 5 header bytes, 3 string lengths, 2 * (36 + 7 + 18) = 122 for the
        // characters, 1 zero byte, 4 for the type and 32 for the doubles: 167. A field added below
        // must be counted here too.
        buffer.Size =
            static_cast<std::uint32_t>(sizeof kHeader + 3 + 2 * (ID.size() + FloorID.size() + Content.size()) + 1 +
                                       sizeof Type + sizeof HeightAndPoint);
        buffer.Bytes = std::malloc(buffer.Size);
        auto* next = std::ranges::copy(kHeader, static_cast<std::uint8_t*>(buffer.Bytes)).out;
        const auto number = [&next](auto value) {
            // Highest byte first: 3402 goes out as 00 00 0D 4A. `shift` has to be signed, since
            // the loop ends when it drops below 0.
            for (int shift = 8 * (sizeof value - 1); shift >= 0; shift -= 8) {
                *next++ = static_cast<std::uint8_t>(value >> shift);
            }
        };
        const auto text = [&](const std::wstring& value) {
            // The length takes one byte and each character two, so a string may hold at most 255
            // characters, none above 0xFFFF.
            number(static_cast<std::uint8_t>(value.size()));
            for (const wchar_t character : value) {
                number(static_cast<std::uint16_t>(character));
            }
        };
        text(ID);
        text(FloorID);
        number(std::uint8_t{0});
        number(Type);
        text(Content);
        for (const double value : HeightAndPoint) {
            number(std::bit_cast<std::uint64_t>(value));
        }
    }

    void Load(const Buffer& buffer) {
        const auto* next = static_cast<const std::uint8_t*>(buffer.Bytes) + sizeof kHeader;
        const auto number = [&next](int size) {
            std::uint64_t value = 0;
            while (size-- != 0) {
                value = value << 8 | *next++;
            }
            return value;
        };
        const auto text = [&](std::wstring& value) {
            value.resize(number(1));
            std::ranges::generate(value, [&] { return static_cast<wchar_t>(number(2)); });
        };
        text(ID);
        text(FloorID);
        // Steps over the zero byte that `Save` writes between `FloorID` and `Type`.
        number(1);
        Type = static_cast<std::uint32_t>(number(4));
        text(Content);
        std::ranges::generate(HeightAndPoint, [&] { return std::bit_cast<double>(number(8)); });
    }
};

const PlainText kText{
    L"0A1B2C3D-00EF-4001-81AB-0002C0DEFF09", L"floor 1", 3402, L"KL1(2) 300x600 框架梁", {2.5, 1, 2, 3}};

Sample SaveAndLoadTexts(std::size_t count) {
    const Owned<CQARNTextElement> text(new CQARNTextElement(kText.ID));
    text->SetFloorID(kText.FloorID);
    text->SetContent(kText.Content);
    text->SetHeight(2.5);
    text->SetInsertPoint({1, 2, 3});

    Buffer library;
    Buffer plain;
    CQARNTextElement::savedata(text.get(), library.Bytes, library.Size);
    kText.Save(plain);
    // Comparing the sizes first keeps `memcmp` inside both blocks.
    Require(library.Size == plain.Size && std::memcmp(library.Bytes, plain.Bytes, plain.Size) == 0);

    return {SecondsOf([&] {
        for (std::size_t round = 0; round < count; ++round) {
            SaveAndLoad(*text);
        }
    })};
}

Sample SaveAndLoadPlainTexts(std::size_t count) {
    return {SecondsOf([&] {
        for (std::size_t round = 0; round < count; ++round) {
            Buffer buffer;
            kText.Save(buffer);
            const auto loaded = std::make_unique<PlainText>();
            loaded->Load(buffer);
            benchmark::DoNotOptimize(loaded.get());
        }
    })};
}

Sample SaveAndLoadBlob(std::size_t size) {
    const Owned<CQARNBlobElement> blob(new CQARNBlobElement(L"blob"));
    auto* const bytes = new std::uint8_t[size];
    std::fill_n(bytes, size, 1);
    // Nothing here deletes `bytes`; the function relies on the element taking the array over.
    blob->SetBlobData(bytes, static_cast<std::uint32_t>(size));
    return {SecondsOf([&] { SaveAndLoad(*blob); })};
}

/// The two copies that the format needs: into the buffer, and out of it.
Sample CopyTwice(std::size_t size) {
    const std::vector<std::uint8_t> blob(size, 1);
    return {SecondsOf([&] {
        const std::vector saved(blob);
        benchmark::DoNotOptimize(saved.data());
        const std::vector loaded(saved);
        benchmark::DoNotOptimize(loaded.data());
    })};
}

}  // namespace

std::vector<Comparison> ByteFormatComparisons(std::size_t shrink) {
    const std::size_t texts = 1'000'000 / shrink;
    // A `shrink` of 100 gives 671,088 bytes, which the label below rounds down to 0 MiB.
    const std::size_t bytes = (64 << 20) / shrink;
    return {
        {"save and load a text, " + std::to_string(texts) + " times", std::bind_front(SaveAndLoadTexts, texts),
         std::bind_front(SaveAndLoadPlainTexts, texts), 3},
        {"save and load a blob, " + std::to_string(bytes >> 20) + " MiB", std::bind_front(SaveAndLoadBlob, bytes),
         std::bind_front(CopyTwice, bytes), 2},
    };
}

}  // namespace QARN::Bench
