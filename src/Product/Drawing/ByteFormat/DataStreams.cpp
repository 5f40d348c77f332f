#include "Product/Drawing/ByteFormat/DataStreams.h"

#include "Product/Drawing/ByteFormat/Forms.h"

namespace QZ_SERIALIZE {
namespace {

template <class Stream, class T>
class serialize_object;

template <class T>
class serialize_object<DataOutput, T> final : public serialize_object_base {
public:
    serialize_object(const classtype_info& type, std::uint32_t id)
        : serialize_object_base(classSerializeobjs_save::m_instance, type, id) {}

    void save(DataOutput& out, const void* object) override {
        out.stream().write_var_uint32(class_id);
        write_version_once(out);
        WriteBody(out, *static_cast<const T*>(static_cast<const RootOf<T>*>(object)));
    }
};

template <class T>
class serialize_object<DataInput, T> final : public serialize_object_base {
public:
    serialize_object(const classtype_info& type, std::uint32_t id)
        : serialize_object_base(classSerializeobjs_load::m_instance, type, id) {}

    /// The class id has been read.
    void* load(DataInput& in) override {
        read_version_once(in);
        auto object = QARN::MakeOwned<T>();
        ReadBody(in, *object);
        return static_cast<RootOf<T>*>(object.release());
    }
};

/// Makes the serializer of one class for one direction, and the class's descriptor if it is the first.
template <class Stream, class Class>
serialize_object_base* Register(DataStreams& streams) {
    using T = typename Class::Type;
    const classtype_info* descriptor = classtypes_infos::instance.find(typeid(T));
    if (!descriptor) {
        descriptor = streams.Descriptors.emplace_back(std::make_unique<classtype_info_0<T>>()).get();
    }
    streams.Serializers.push_back(std::make_unique<serialize_object<Stream, T>>(*descriptor, Class::kId));
    return serializer_of<Stream, T>() = streams.Serializers.back().get();
}

template <class... Class>
void RegisterSaveObjects(DataStreams& streams, std::tuple<Class...> /*classes*/) {
    (Register<DataOutput, Class>(streams), ...);
}

template <class... Class>
void RegisterLoadObjects(DataStreams& streams, std::tuple<Class...> /*classes*/) {
    (streams.Input.serializers().emplace(Class::kId, Register<DataInput, Class>(streams)), ...);
}

// Not local to the function: this way it is destroyed after a host's static objects, which may still save at exit.
std::unique_ptr<DataStreams> instance;

}  // namespace

DataStreams& GetDataStreams() {
    if (!instance) {
        auto streams = std::make_unique<DataStreams>();
        RegisterSaveObjects(*streams, ByteFormat::Classes());
        RegisterLoadObjects(*streams, ByteFormat::Classes());
        instance = std::move(streams);
    }
    return *instance;
}

}  // namespace QZ_SERIALIZE
