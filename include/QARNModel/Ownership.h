#pragma once

#include <memory>
#include <type_traits>

// How the model's objects are freed. The library holds what it owns in these types, and a host may do the same.
namespace QARN {

/// Frees all that `owner` owns, each object in the way its class asks for: `FreeMyself`, or else `delete`.
/// `owner` is a pointer, or a standard container of them nested to any depth. Nulls are skipped. `owner` itself is
/// left as it is, dangling.
template <class T>
void Free(const T& owner) noexcept {
    if constexpr (std::is_pointer_v<T>) {
        static_assert(!std::is_void_v<std::remove_pointer_t<T>> && alignof(std::remove_pointer_t<T>) > 0,
                      "only a complete class can say how it is freed");
        if (!owner) {
            return;
        }
        if constexpr (requires { owner->FreeMyself(); }) {
            owner->FreeMyself();
        } else {
            Free(*owner);
            delete owner;
        }
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& entry : owner) {
            Free(entry.second);
        }
    } else if constexpr (requires { typename T::allocator_type; }) {
        for (const auto& entry : owner) {
            Free(entry);
        }
    }
}

/// Frees several owners, from left to right.
template <class First, class Second, class... Rest>
void Free(const First& first, const Second& second, const Rest&... rest) noexcept {
    Free(first);
    Free(second, rest...);
}

struct Freer {
    template <class T>
    void operator()(T* object) const noexcept {
        Free(object);
    }
};

/// One owned object. An owned container owns its entries too.
template <class T>
using Owned = std::unique_ptr<T, Freer>;

/// The base of records whose plain pointers own what they point at.
struct NonCopyable {
    NonCopyable() = default;
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

/// A standard container that owns the pointers in it, and can be handed out as the plain container that it is.
template <class Container>
class Owning : NonCopyable {
public:
    Owning() = default;
    ~Owning() { Free(m_entries); }

    Container& operator*() { return m_entries; }
    const Container& operator*() const { return m_entries; }
    Container* operator->() { return &m_entries; }
    const Container* operator->() const { return &m_entries; }

    /// Frees the entries.
    void Clear() {
        Free(m_entries);
        m_entries.clear();
    }

    /// Forgets the entries, which pass to whoever holds pointers to them.
    void Detach() { m_entries.clear(); }

private:
    Container m_entries;
};

}  // namespace QARN
