#include <bitset>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Product/Drawing/ByteFormat/DataStreams.h"
#include "Product/Drawing/ByteFormat/Forms.h"

namespace QARN::Product {
namespace {

using namespace QZ_SERIALIZE;

/// Notes where a stream stands, and gives a function that puts it back there.
auto Bookmark(AutoGrownMemIO& writer) {
    return [&writer, size = writer.size()] { writer.truncate(size); };
}
auto Bookmark(MemIO& reader) {
    return [&reader, before = reader] { reader = before; };
}

/// The same for the flags that say which class versions have passed.
auto Bookmark(DataStreams& streams) {
    std::bitset<2 * std::tuple_size_v<ByteFormat::Classes>> done;
    for (std::size_t index = 0; index < done.size(); ++index) {
        done[index] = streams.Serializers[index]->done;
    }
    return [&streams, done] {
        for (std::size_t index = 0; index < done.size(); ++index) {
            streams.Serializers[index]->done = done[index];
        }
    };
}

/// Whether `work` ran to its end. What the format refuses throws `stream_error`; anything else but a lack of memory is
/// a fault of the library, which ends the process here.
template <class Work>
bool Succeeds(Work work) noexcept {
    try {
        work();
        return true;
    } catch (const stream_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

/// Runs `work` on the pair's stream, which holds the caller's bytes for that time. All or nothing: after a failure the
/// caller's stream goes on as if the call had not been made.
template <class Stream, class Work>
bool RunOn(Stream* callers, Stream DataStreams::*ofThePair, Work work) noexcept {
    DataStreams* streams = nullptr;
    if (!callers || !Succeeds([&] { streams = &GetDataStreams(); })) {
        return false;
    }
    const auto restoreFlags = Bookmark(*streams);
    const auto restoreStream = Bookmark(callers->stream());

    Stream& pairs = streams->*ofThePair;
    pairs.stream().swap(callers->stream());
    const bool succeeded = Succeeds([&] { work(pairs); });
    pairs.stream().swap(callers->stream());

    if (!succeeded) {
        restoreFlags();
        restoreStream();
    }
    return succeeded;
}

}  // namespace

template <class T>
bool Serializable<T>::savedata(const T* object, void*& buffer, std::uint32_t& size) noexcept {
    classSerializeobjs_save::m_instance.reset();
    DataOutput bytes;
    const bool written = RunOn(&bytes, &DataStreams::Output, [object](DataOutput& out) { WriteBuffer(out, object); });
    buffer = written ? std::malloc(bytes.stream().size()) : nullptr;
    size = buffer ? bytes.stream().size() : 0;
    if (buffer) {
        std::memcpy(buffer, bytes.stream().data(), size);
    }
    return buffer != nullptr;
}

template <class T>
bool Serializable<T>::loaddata(T*& object, const void* buffer, std::uint32_t size) noexcept {
    classSerializeobjs_load::m_instance.reset();
    DataInput bytes(buffer, size);
    return RunOn(&bytes, &DataStreams::Input, [&object](DataInput& in) { object = ReadBuffer<T>(in).release(); });
}

template <class T>
bool Serializable<T>::serialize_out(const T* object, DataOutput* stream) const noexcept {
    return RunOn(stream, &DataStreams::Output, [object](DataOutput& out) { WritePointer(out, object); });
}

template <class T>
bool Serializable<T>::serialize_in(T*& object, DataInput* stream) const noexcept {
    return RunOn(stream, &DataStreams::Input, [&object](DataInput& in) { object = ReadPointer<T>(in).release(); });
}

template <class T>
bool Serializable<T>::serialize_out(const T& object, DataOutput* stream) const noexcept {
    return RunOn(stream, &DataStreams::Output, [&object](DataOutput& out) { WriteValue(out, object); });
}

template <class T>
bool Serializable<T>::serialize_in(T& object, DataInput* stream) const noexcept {
    return RunOn(stream, &DataStreams::Input, [&object](DataInput& in) {
        const auto read = MakeOwned<T>();
        ReadValue(in, *read);
        ByteFormat::Swap(object, *read);
    });
}

template class Serializable<GraphicLibResource::CQARNGeometryBlock>;
template class Serializable<CQARNGeometryElement>;
template class Serializable<CQARNCurveElement>;
template class Serializable<CQARNBlockElement>;
template class Serializable<CQARNTextElement>;
template class Serializable<CQARNDimensionsElement>;
template class Serializable<CQARNBlobElement>;
template class Serializable<CQARNTwoDimCombinationElement>;

}  // namespace QARN::Product
