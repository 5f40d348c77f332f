/*
 * Pins the stored bytes of blocks and drawing elements and checks that damaged or unsupported
 * input is turned away without side effects. Objects pass either through a buffer of their own,
 * with savedata and loaddata, or through a stream supplied by the host, with serialize_out and
 * serialize_in. A stream notes which versions it has already carried, and that note lives in
 * static objects, so the fixture resets them before each test. Failed loads must leave the target
 * alone, and failed saves must leave nothing behind.
 */
#include "Support/Host.h"
#include "Support/StoredBytes.h"

namespace QARN::Test {
namespace {

using namespace QZ_SERIALIZE;

class Format : public Host {
protected:
    Format() { StartStreams(); }

    // The save and load state is static and would otherwise leak from one test into the next. The
    // load version is put back too, because reading a legacy buffer sets it to 0.
    static void StartStreams() {
        classSerializeobjs_save::m_instance.reset();
        classSerializeobjs_load::m_instance.reset();
        serializeVer::load_ver = serializeVer::cur_ver;
    }

    Bytes Written() { return {out.stream().data(), out.stream().data() + out.stream().size()}; }

    /// The bytes are the object's, and loading them gives an object that has them too.
    template <class T>
    static void ExpectBytes(const std::string& hex, const Owned<T>& object = NewRich<T>()) {
        SCOPED_TRACE(typeid(T).name());
        EXPECT_EQ(Save(object.get()), Hex(hex));
        Owned<T> loaded;
        // The extra FF shows that loading stops at the end of the object and tolerates bytes after
        // it.
        EXPECT_TRUE(Load(loaded, Hex(hex + " FF")));
        EXPECT_EQ(Save(loaded.get()), Hex(hex));
    }

    template <class T>
    static bool RefusesToLoad(const Bytes& bytes) {
        // The target starts out pointing to a live object, so a refused load can be seen to leave
        // the pointer unchanged. Ownership stays with before throughout.
        const auto before = Own(new T);
        T* target = before.get();
        return !T::loaddata(target, bytes.data(), static_cast<std::uint32_t>(bytes.size())) && target == before.get();
    }

    DataOutput out;
};

TEST_F(Format, FixedBytesPinEveryClass) {
    auto curve = Own(new CQARNCurveElement(L"AB"));
    // This parameter is not part of the format, so the expected bytes hold no trace of it.
    curve->GetPropertyParmetersPtr(true)->SetParameter(Parameter::GeoLayer, {L"is not stored"});
    ExpectBytes("76 01 3B 00 00 02 00 41 00 42 00 00 00 00 0D 48 00", curve);
    // A null object can be saved as well, and loading its bytes gives null again.
    ExpectBytes("76 01 00", Owned<CQARNTextElement>());

    ExpectBytes<CQARNGeometryBlock>("76 01 35 00 01 0E 006100200062006C006F0063006B002700730020006E0061006D0065 " +
                                    kLine + kModel);
    ExpectBytes<CQARNGeometryElement>("76 01 3A 00 " + kBase);
    ExpectBytes<CQARNCurveElement>("76 01 3B 00 00 " + kBase + "56 01 56 01 " + kLine);
    ExpectBytes<CQARNBlockElement>("76 01 3C 00 00 " + kBase + kModel);
    ExpectBytes<CQARNTextElement>("76 01 3D 00 00 " + kText);
    ExpectBytes<CQARNDimensionsElement>("76 01 3E 00 00 " + kBase + "3D 00 " + kText + kLists);
    // Two hexadecimal digits make a byte, so the padding stands for 597 zero bytes; with the three
    // bytes before it the blob has 600.
    ExpectBytes<CQARNBlobElement>("76 01 3F 00 00 " + kBase + "D8 04 010203" + std::string(2 * 597, '0'));
    ExpectBytes<CQARNTwoDimCombinationElement>("76 01 40 00 00 " + kBase + kLists + "03 3D 00 " + kText + "00 3D " +
                                               kText);
}

TEST_F(Format, ALegacyBufferHasNoVersionForTheBasePart) {
    Owned<CQARNGeometryElement> element;
    ASSERT_TRUE(Load(element, Hex("3E 00 " + kBase + "3D 00 " + kText + kLists)));
    // A buffer without the leading 76 is still read, as version 0, and saving the result yields
    // the current form. The element arrives through a base pointer but has its real class.
    EXPECT_EQ(serializeVer::load_ver, 0u);
    EXPECT_EQ(CQARNDimensionsElement::cast(element.get())->GetDimensionText()->GetContent(), L"轴线 \U00020BB7");
    EXPECT_EQ(Save(element.get()), Save(NewRich<CQARNDimensionsElement>().get()));

    Owned<CQARNGeometryBlock> block;
    ASSERT_TRUE(Load(block, Hex("35 00 02 00 00 00")));
    EXPECT_TRUE(block->GetCustomBlockFlg());
}

TEST_F(Format, LoneSurrogatesAndABlobWithoutDataPass) {
    // The middle character is a null, so the text must be stored by its length and not end there;
    // the unpaired surrogates must come back unchanged.
    const auto curve = Own(new CQARNCurveElement({wchar_t{0xDC00}, L'\0', wchar_t{0xD800}}));
    ExpectBytes("76 01 3B 00 00 03 DC000000D800 00 00 00000D48 00", curve);

    const auto blob = Own(new CQARNBlobElement(L""));
    // The size claims ten bytes although the pointer is null, so saving must not read by the size
    // alone.
    blob->SetBlobData(nullptr, 10);
    ExpectBytes("76 01 3F 00 00 00 00 00 00000D4C 00", blob);
}

TEST_F(Format, EveryClassPassesThroughAHostsStreamInBothForms) {
    out.stream().writeByte(42);
    // The pointer form creates an object on reading, which then belongs to the caller, while the
    // reference form fills an existing one. Writing and reading must visit the classes and forms
    // in the same order, as nothing in between would realign the stream.
    ForEachRich([&](auto& rich) { EXPECT_TRUE(rich.serialize_out(&rich, &out) && rich.serialize_out(rich, &out)); });
    const Bytes bytes = Written();

    DataInput in(bytes.data(), bytes.size());
    EXPECT_EQ(in.stream().readByte(), 42);
    ForEachRich([&]<class T>(T& rich) {
        T* pointer = nullptr;
        const auto value = Own(new T);
        EXPECT_TRUE(rich.serialize_in(pointer, &in) && rich.serialize_in(*value, &in));
        EXPECT_EQ(Save(Own(pointer).get()), Save(&rich));
        EXPECT_EQ(Save(value.get()), Save(&rich));
        EXPECT_FALSE(rich.serialize_out(rich, nullptr) || rich.serialize_in(rich, nullptr));
    });
    EXPECT_EQ(in.stream().remaining(), 0u);
}

TEST_F(Format, AHostsStreamCarriesEachVersionOnce) {
    const auto text = NewRich<CQARNTextElement>();
    text->serialize_out(*text, &out);
    text->serialize_out(text.get(), &out);
    // The leading 00 00 appear only with the first text; the second is written without them
    // because this stream already carried them.
    EXPECT_EQ(Written(), Hex("00 00 " + kText + "3D " + kText));
}

TEST_F(Format, AByValueReadReplacesAllOrNothing) {
    const auto target = Own(new CQARNDimensionsElement(L"old"));
    target->SetDimensionCurve({watch.NewCurve(), watch.NewCurve(), watch.NewCurve()});
    target->GetPropertyParmetersPtr(true);
    const Bytes bytes = Hex("00 00 " + kBase + "00 " + kLists);

    // One byte is missing at the very end, so nearly everything parses before the failure. The old
    // identifier and all three curves must survive, and the stream must return to where it began.
    DataInput cut(bytes.data(), bytes.size() - 1);
    EXPECT_FALSE(target->serialize_in(*target, &cut));
    EXPECT_EQ(std::tuple(target->GetElementID(), watch.Alive(), cut.stream().remaining()),
              std::tuple(L"old", 3, bytes.size() - 1));

    DataInput whole(bytes.data(), bytes.size());
    // The same bytes begin with the versions again, so the failed attempt must not have marked
    // them as read. Success frees the three old curves but keeps the parameters, which are not
    // stored.
    EXPECT_TRUE(target->serialize_in(*target, &whole));
    EXPECT_EQ(std::tuple(target->GetElementID(), watch.Alive()), std::tuple(L"an identifier", 0));
    EXPECT_NE(target->GetPropertyParmetersPtr(false), nullptr);
}

TEST_F(Format, EveryProperPrefixIsRefused) {
    ForEachRich([]<class T>(T& rich) {
        for (Bytes bytes = Save(&rich); !bytes.empty();) {
            bytes.pop_back();
            // Popping a byte leaves it in the vector's storage. The copy holds just the shortened
            // data, so a read beyond its end does not simply find the old byte.
            EXPECT_TRUE(RefusesToLoad<T>(Bytes(bytes))) << typeid(T).name() << " cut to " << bytes.size();
        }
    });
    CQARNTextElement* text = nullptr;
    EXPECT_FALSE(CQARNTextElement::loaddata(text, nullptr, 100));
}

TEST_F(Format, DamagedBuffersAreRefused) {
    for (const DamagedBuffer& buffer : kDamagedBuffers) {
        EXPECT_TRUE(RefusesToLoad<CQARNGeometryElement>(Hex(buffer.Hex))) << buffer.What;
        // A valid text after every damaged buffer shows that the refusal left no state behind to
        // disturb the next load.
        ExpectBytes<CQARNTextElement>("76 01 3D 00 00 " + kText);
    }
    EXPECT_TRUE(RefusesToLoad<CQARNCurveElement>(Hex("76 01 3A 00 " + kBlank))) << "a base class for a derived one";
    EXPECT_TRUE(RefusesToLoad<CQARNGeometryBlock>(Hex("76 01 3A 00 " + kBlank))) << "an element for a block";
    Owned<CQARNCurveElement> deepest;
    // Cutting six characters off the too deep nesting makes it loadable, which tests the limit
    // from the accepted side.
    EXPECT_TRUE(Load(deepest, Hex("76 FFFFFFFF0F 3B 00 00 " + kBlank + TooDeep().substr(6) + kLine)));
    EXPECT_THAT(Save(deepest.get()), testing::Not(IsEmpty()));
}

TEST_F(Format, WhatCouldNotBeReadBackIsNotWritten) {
    // A class derived outside the library has no place in the format. It is refused both on its
    // own and as the text inside a dimension.
    struct HostsText final : CQARNTextElement {};
    std::vector<Owned<CQARNGeometryElement>> refused;
    // The list takes ownership as the base class, while the returned pointer keeps the concrete
    // type for the setter that follows.
    const auto add = [&]<class T>(T* element) { return static_cast<T*>(refused.emplace_back(element).get()); };
    add(new HostsText);
    add(new CQARNDimensionsElement)->SetDimensionText(new HostsText);
    add(new CQARNCurveElement)->SetCurve(watch.NewCurve());
    add(new CQARNBlockElement)->SetBlockModel(watch.NewModel());
    add(new CQARNCurveElement)->SetCurve(NestedCurve(65).release());
    // A model around the curve adds to the nesting, so 64 levels inside it are already refused.
    add(new CQARNBlockElement)->SetBlockModel(new CQARNExtrudedModel(NestedCurve(64), {}));
    add(new CQARNBlobElement)->SetBlobData(new std::uint8_t[1], 0xFFFFFFFF);  // refused before a byte of it is read
    // Unicode ends at 0x10FFFF, so 0x110000 is the first value past it. A 16-bit wchar_t cannot
    // hold such values at all.
    if constexpr (sizeof(wchar_t) > 2) {
        add(new CQARNTextElement)->SetContent({static_cast<wchar_t>(0x110000)});
        add(new CQARNTextElement)->SetContent({static_cast<wchar_t>(-1)});
    }

    for (const auto& element : refused) {
        // Both outputs start with values other than null and zero, so a failed save can be seen to
        // reset them.
        void* buffer = &out;
        std::uint32_t size = 1;
        EXPECT_FALSE(CQARNGeometryElement::savedata(element.get(), buffer, size));
        EXPECT_EQ(std::tuple(buffer, size), std::tuple(nullptr, 0u));
    }
    // Clears what the buffer saves may have noted, so that the host's stream starts with no
    // version written.
    StartStreams();
    out.stream().writeByte(42);
    for (const auto& element : refused) {
        EXPECT_FALSE(element->serialize_out(element.get(), &out));
    }
    const auto text = NewRich<CQARNTextElement>();
    EXPECT_TRUE(text->serialize_out(text.get(), &out));
    // Only the 42, which is 2A in hexadecimal, stands before the valid text: the refused elements
    // left no bytes in the stream.
    EXPECT_EQ(Written(), Hex("2A 3D 00 00 " + kText)) << "the versions count as not yet written";
}

}  // namespace
}  // namespace QARN::Test
