/*
 * Keeps the lists of class descriptors and of the serializers for each direction. A lookup takes
 * two steps: the type leads to its descriptor, and the descriptor to the serializer. Each
 * serializer remembers in `done` whether its version has passed, and `reset` clears that for a
 * whole direction, as a new stream needs.
 */
#include <QzSerialize/Registry.h>

namespace QZ_SERIALIZE {
namespace {

/// A descriptor that serves only as the key of a search.
class classtype_info_arg final : public classtype_info {
public:
    explicit classtype_info_arg(const std::type_info& type) : m_type(type) {}
    const std::type_info& get_type_info() const override { return m_type; }

private:
    const std::type_info& m_type;
};

}  // namespace

classtypes_infos classtypes_infos::instance;
classSerializeobjs classSerializeobjs_save::m_instance;
classSerializeobjs classSerializeobjs_load::m_instance;

bool classtype_info::before(const classtype_info& other) const {
    return get_type_info().before(other.get_type_info());
}

const classtype_info* classtypes_infos::find(const std::type_info& type) const {
    // The set orders its entries by type, so this temporary matches the registered descriptor of
    // the same type.
    const classtype_info_arg key(type);
    const auto found = m_descriptors.find(&key);
    return found == m_descriptors.end() ? nullptr : *found;
}

void classSerializeobjs::reset() noexcept {
    for (serialize_object_base* const serializer : m_serializers) {
        serializer->done = false;
    }
}

serialize_object_base* classSerializeobjs::find(const classtype_info* descriptor) const {
    for (serialize_object_base* const serializer : m_serializers) {
        // Compared by address, so another descriptor of the same type would not match, and neither
        // does null.
        if (&serializer->descriptor == descriptor) {
            return serializer;
        }
    }
    return nullptr;
}

serialize_object_base::serialize_object_base(classSerializeobjs& registry, const classtype_info& type, std::uint32_t id)
    : descriptor(type), class_id(id), m_registry(registry) {
    m_registry.m_serializers.push_back(this);
}

serialize_object_base::~serialize_object_base() {
    // Uses the registry given at construction, which must therefore outlive the serializer.
    std::erase(m_registry.m_serializers, this);
}

void serialize_object_base::save(DataOutput& /*out*/, const void* /*object*/) {
    throw stream_error("a load serializer cannot save");
}

void* serialize_object_base::load(DataInput& /*in*/) {
    throw stream_error("a save serializer cannot load");
}

void serialize_object_base::write_version_once(DataOutput& out) {
    if (!done) {
        out.stream().write_var_uint32(save_version);
        // Set last, so that a write that throws leaves the version still due.
        done = true;
    }
}

void serialize_object_base::read_version_once(DataInput& in) {
    if (!done) {
        // Kept for the later objects of the class in this stream, which carry no version of their
        // own.
        load_version = in.stream().read_var_uint32();
        done = true;
    }
}

}  // namespace QZ_SERIALIZE
