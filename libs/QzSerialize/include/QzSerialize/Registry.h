#pragma once

#include <cstdint>
#include <list>
#include <set>
#include <typeinfo>

#include <QzSerialize/DataStreams.h>

// Which classes can be written and read, for the whole process. The registries own nothing: a descriptor or serializer
// is listed from its construction to its destruction, and there is at most one of each for a class and direction.
namespace QZ_SERIALIZE {

/// Describes a class.
class QZ_SERIALIZE_API classtype_info {
public:
    classtype_info(const classtype_info&) = delete;
    classtype_info& operator=(const classtype_info&) = delete;

    virtual ~classtype_info() = default;
    virtual const std::type_info& get_type_info() const = 0;
    virtual bool before(const classtype_info& other) const;

protected:
    classtype_info() = default;
};

class QZ_SERIALIZE_API classtypes_infos {
public:
    static classtypes_infos instance;

    void insert(const classtype_info& descriptor) { m_descriptors.insert(&descriptor); }
    void erase(const classtype_info& descriptor) { m_descriptors.erase(&descriptor); }

    /// Null for a class that is not registered.
    const classtype_info* find(const std::type_info& type) const;

private:
    struct order {
        bool operator()(const classtype_info* a, const classtype_info* b) const { return a->before(*b); }
    };

    std::set<const classtype_info*, order> m_descriptors;
};

/// The registered descriptor of `T`.
template <class T>
class classtype_info_0 final : public classtype_info {
public:
    classtype_info_0() { classtypes_infos::instance.insert(*this); }
    ~classtype_info_0() override { classtypes_infos::instance.erase(*this); }

    const std::type_info& get_type_info() const override { return typeid(T); }
};

/// The serializers of one direction.
class QZ_SERIALIZE_API classSerializeobjs {
public:
    /// Makes every class write, or expect, its version again at its next occurrence.
    void reset() noexcept;

    /// Null for a descriptor that is null or has no serializer here.
    serialize_object_base* find(const classtype_info* descriptor) const;

private:
    friend class serialize_object_base;

    std::list<serialize_object_base*> m_serializers;
};

struct QZ_SERIALIZE_API classSerializeobjs_save {
    static classSerializeobjs m_instance;
};

struct QZ_SERIALIZE_API classSerializeobjs_load {
    static classSerializeobjs m_instance;
};

/// Writes or reads one class. Its version stands in a stream once, where the class first occurs.
class QZ_SERIALIZE_API serialize_object_base {
public:
    serialize_object_base(const serialize_object_base&) = delete;
    serialize_object_base& operator=(const serialize_object_base&) = delete;

    virtual ~serialize_object_base();

    /// A serializer has the one of these two that fits its direction; the other throws.
    virtual void save(DataOutput& out, const void* object);
    virtual void* load(DataInput& in);

    void write_version_once(DataOutput& out);
    void read_version_once(DataInput& in);

    bool done = false;  ///< whether the version has passed since the registry's last `reset`
    const classtype_info& descriptor;
    const std::uint32_t class_id;
    const std::uint32_t save_version = 0;
    std::uint32_t load_version = 0;

protected:
    serialize_object_base(classSerializeobjs& registry, const classtype_info& type, std::uint32_t id);

private:
    classSerializeobjs& m_registry;
};

}  // namespace QZ_SERIALIZE
