#pragma once

#include <type_traits>
#include <utility>

#include <QARNModel/Ownership.h>

// What a class does with a single object that it owns.
namespace QARN {

template <class T, class... Arguments>
Owned<T> MakeOwned(Arguments&&... arguments) {
    return Owned<T>(new T(std::forward<Arguments>(arguments)...));
}

/// The class to make for a pointer to `Held`: `Made`, or `Held` itself when the caller names none.
template <class Made, class Held>
using MadeFor = std::conditional_t<std::is_void_v<Made>, Held, Made>;

/// The object in `slot`, made first when there is none and `create` is set.
template <class Made = void, class Held, class... Arguments>
Held* GetOrCreate(Owned<Held>& slot, bool create, Arguments&&... arguments) {
    if (!slot && create) {
        slot = MakeOwned<MadeFor<Made, Held>>(std::forward<Arguments>(arguments)...);
    }
    return slot.get();
}

/// Takes `object` and frees the one held. False, with nothing changed, when they are the same.
template <class T>
bool Replace(Owned<T>& slot, std::type_identity_t<T>* object) {
    if (slot.get() == object) {
        return false;
    }
    slot.reset(object);
    return true;
}

/// The same for the owning pointers that records and containers show to the host.
template <class T>
void Replace(T*& slot, std::type_identity_t<T>* object) {
    if (slot != object) {
        Free(std::exchange(slot, object));
    }
}

/// Takes `object` without freeing the one held, which passes back to the host.
template <class Slot>
void ReplaceAndHandBack(Slot& slot, typename Slot::pointer object) {
    [[maybe_unused]] const auto* const handedBack = slot.release();
    slot.reset(object);
}

/// A new copy of `source`, by its `Clone` if it has one and else by its copy constructor. Null for null.
template <class T>
Owned<T> CopyOf(const T* source) {
    if (!source) {
        return nullptr;
    }
    if constexpr (requires { source->Clone(); }) {
        return Owned<T>(static_cast<T*>(source->Clone()));
    } else {
        return MakeOwned<T>(*source);
    }
}

/// Lets a copy read its const source through getters that are not const because they hand out references.
template <class T>
T& ForReading(const T& source) {
    return const_cast<T&>(source);
}

}  // namespace QARN
