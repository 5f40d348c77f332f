#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>

// Finding things in standard containers. A list of pointers is searched from the front and its nulls are skipped.
namespace QARN {

/// What a getter refers to when it finds nothing.
template <class T>
const T& Empty() {
    // Never destroyed, since a host's static objects may still use the model at exit.
    static const union Forever {
        Forever() : Value() {}
        ~Forever() {}
        T Value;
    } empty;
    return empty.Value;
}

template <class T>
const T& OrEmpty(const T* found) {
    return found ? *found : Empty<T>();
}

/// A field of a record that was found, or an empty one.
template <class Record, class T, class Base>
const T& FieldOf(const Record* found, T Base::*field) {
    return found ? found->*field : Empty<T>();
}

/// Null when the index is out of range.
template <class Array>
auto* ElementAt(Array& array, std::int64_t index) {
    return 0 <= index && index < std::ssize(array) ? array.data() + index : nullptr;
}

/// What `map` holds under `key`: the pointer if it holds pointers, else the value's address. Null when absent.
template <class Map>
auto* Find(Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    if constexpr (std::is_pointer_v<typename Map::mapped_type>) {
        return entry == map.end() ? nullptr : entry->second;
    } else {
        return entry == map.end() ? nullptr : &entry->second;
    }
}

/// Tests whether a pointer's `keyOf`, a field or a getter, equals `key`. Null never does.
template <class Key, class KeyOf>
auto HasKey(const Key& key, KeyOf keyOf) {
    return [&key, keyOf](auto* entry) { return entry && std::invoke(keyOf, *entry) == key; };
}

/// The first entry of `list` whose `keyOf` equals `key`, or null.
template <class List, class Key, class KeyOf>
typename List::value_type Find(const List& list, const Key& key, KeyOf keyOf) {
    const auto entry = std::find_if(list.begin(), list.end(), HasKey(key, keyOf));
    return entry == list.end() ? nullptr : *entry;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Copies `*found` to `out`. False, with `out` unchanged, when nothing was found.
template <class T>
bool CopyOut(const T* found, T& out) {
    if (found) {
        out = *found;
    }
    return found != nullptr;
}

}  // namespace QARN
