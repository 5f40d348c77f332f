#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "Support/Lookup.h"
#include "Support/Owned.h"

// Changing standard containers. Every function here may be given a key that lives in an entry that it frees.
namespace QARN {

/// False when `list` holds the value already.
template <class List>
bool AppendUnique(List& list, const typename List::value_type& value) {
    if (Contains(list, value)) {
        return false;
    }
    list.push_back(value);
    return true;
}

/// Erases the first equal value from a list that owns no pointers. False when there is none.
template <class List>
bool EraseFirst(List& list, const typename List::value_type& value) {
    const auto entry = std::find(list.begin(), list.end(), value);
    if (entry == list.end()) {
        return false;
    }
    list.erase(entry);
    return true;
}

/// Takes `object`. False for null.
template <class List>
bool AppendIfAny(List& list, typename List::value_type object) {
    if (object) {
        list.push_back(object);
    }
    return object != nullptr;
}

/// Takes `object` unless an entry has the same `keyOf`; then it gives false and the object stays the caller's.
template <class List, class KeyOf>
bool AppendUnlessKeyTaken(List& list, typename List::value_type object, KeyOf keyOf) {
    if (Find(list, std::invoke(keyOf, *object), keyOf)) {
        return false;
    }
    list.push_back(object);
    return true;
}

/// The same for a result that says whether the list owns `object` now: false for null, true for one of its entries.
template <class List, class KeyOf>
bool HoldUnlessKeyTaken(List& list, typename List::value_type object, KeyOf keyOf) {
    return object && (Contains(list, object) || AppendUnlessKeyTaken(list, object, keyOf));
}

/// Takes over the pointers of `more`. Given the list itself it does nothing, since it owns those already.
template <class List>
void AppendAll(List& list, const List& more) {
    if (&more != &list) {
        list.insert(list.end(), more.begin(), more.end());
    }
}

/// Passes `object` to a list that owns its entries, and returns it.
template <class List, class T>
T* Append(List& list, Owned<T> object) {
    list.push_back(object.get());
    return object.release();
}

/// Makes an object at the end of a list that owns its entries, and returns it.
template <class Made = void, class List, class... Arguments>
auto* AppendNew(List& list, Arguments&&... arguments) {
    using Held = std::remove_pointer_t<typename List::value_type>;
    return Append(list, MakeOwned<MadeFor<Made, Held>>(std::forward<Arguments>(arguments)...));
}

/// The first record whose `field` equals `key`, or else a new one at the end that has it.
template <class List, class Key, class Field>
auto& FindOrAppend(List& list, const Key& key, Field field) {
    auto* record = Find(list, key, field);
    if (!record) {
        record = AppendNew(list);
        record->*field = key;
    }
    return *record;
}

/// Frees the entries of `list` and gives it a `CopyOf` each entry of another list instead; null stays null.
template <class List>
void AssignCopies(List& list, const List& originals) {
    Owning<List> entries;
    for (const auto* original : originals) {
        Append(*entries, CopyOf(original));
    }
    list.swap(*entries);
}

/// Gives an empty map a `CopyOf` each entry of another one; null stays null.
template <class Map>
void InsertCopies(Map& map, const Map& originals) {
    for (const auto& [key, original] : originals) {
        map.emplace(key, CopyOf(original).release());
    }
}

/// Takes over the pointers of `entries`, and frees those of the old ones that are not among them.
template <class T>
void ReplaceEntries(std::vector<T*>& list, std::vector<T*> entries) {
    const std::set<T*> kept(entries.begin(), entries.end());
    for (T* const old : std::exchange(list, std::move(entries))) {
        if (!kept.contains(old)) {
            Free(old);
        }
    }
}

/// The object that a map owns under `key`, made first when there is none.
template <class Made = void, class Map, class... Arguments>
auto& FindOrCreate(Map& map, const typename Map::key_type& key, Arguments&&... arguments) {
    using Held = std::remove_pointer_t<typename Map::mapped_type>;
    Held*& slot = map[key];
    if (!slot) {
        slot = new MadeFor<Made, Held>(std::forward<Arguments>(arguments)...);
    }
    return *slot;
}

/// Erases the entry under `key` and frees what it owns. False when there is none.
template <class Map>
bool Remove(Map& map, const typename Map::key_type& key) {
    const auto entry = map.extract(key);
    if (entry) {
        Free(entry.mapped());
    }
    return !entry.empty();
}

/// Erases and frees the first entry whose `keyOf` equals `key`. False when there is none.
template <class List, class Key, class KeyOf>
bool Remove(List& list, const Key& key, KeyOf keyOf) {
    const auto entry = std::find_if(list.begin(), list.end(), HasKey(key, keyOf));
    if (entry == list.end()) {
        return false;
    }
    const auto removed = *entry;
    list.erase(entry);
    Free(removed);
    return true;
}

/// `Remove` in the container that `map` holds under `key`. The container goes with its last entry.
template <class Map, class... Which>
bool RemoveBelow(Map& map, typename Map::key_type key, const Which&... which) {
    auto* const container = Find(map, key);
    if (!container || !Remove(*container, which...)) {
        return false;
    }
    if (container->empty()) {
        Remove(map, key);
    }
    return true;
}

/// Erases and frees every object of a set or map whose `keyOf` equals `key`.
template <class Container, class Key, class KeyOf>
void RemoveAll(Container& container, const Key& key, KeyOf keyOf) {
    const Key wanted = key;  // NOLINT(performance-unnecessary-copy-initialization): `key` may go with the first match
    std::erase_if(container, [matches = HasKey(wanted, keyOf)](const auto& entry) {
        auto* const object = [&] {
            if constexpr (requires { entry.second; }) {
                return entry.second;
            } else {
                return entry;
            }
        }();
        const bool matched = matches(object);
        if (matched) {
            Free(object);
        }
        return matched;
    });
}

}  // namespace QARN
