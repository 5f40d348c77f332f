#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::Product {

// Grids and their templates keep their records in one map for each kind, a number that the host chooses.

/// Null for a kind that has no map.
template <class Maps>
auto* MapOfKind(Maps& maps, std::int64_t kind) {
    auto* const map = ElementAt(maps, kind);
    return map ? &**map : nullptr;
}

/// What the map getters give: the last map answers for every kind that has none.
template <class Maps>
auto& MapOfKindOrLast(Maps& maps, std::int64_t kind) {
    auto* const map = MapOfKind(maps, kind);
    return map ? *map : *maps.back();
}

/// What tells the maps of axis lines from those of template rows: which key is none, and what refusing it logs.
inline bool IsNoKey(const std::wstring& id) {
    return id.empty();
}
inline bool IsNoKey(std::uint32_t serial) {
    return serial == 0;
}
template <class Key>
constexpr Refusal kNoKey = std::is_same_v<Key, std::wstring> ? Refusal::EmptyID : Refusal::InvalidIndex;

// The three operations below check their arguments first, and then refuse a null map silently.

template <class Map>
bool StoreRecord(Map* map, const typename Map::key_type& key, typename Map::mapped_type record,
                 Refusal refusal = Refusal::Invalid, CallSite site = CallSite::Here()) {
    if (IsNoKey(key) || !record) {
        LogRefusal(refusal, site);
        return false;
    }
    return map && map->try_emplace(key, record).second;
}

template <class Map>
typename Map::mapped_type GetRecord(const Map* map, const typename Map::key_type& key,
                                    CallSite site = CallSite::Here()) {
    if (IsNoKey(key)) {
        LogRefusal(kNoKey<typename Map::key_type>, site);
        return nullptr;
    }
    return Find(OrEmpty(map), key);
}

template <class Map>
bool RemoveRecord(Map* map, const typename Map::key_type& key, CallSite site = CallSite::Here()) {
    if (IsNoKey(key)) {
        LogRefusal(kNoKey<typename Map::key_type>, site);
        return false;
    }
    return map && Remove(*map, key);
}

/// Takes a label record. False for one that the list holds and, logged, for null.
template <class Label>
bool AddLabel(std::vector<Label*>& labels, Label* label, CallSite site = CallSite::Here()) {
    if (!label) {
        LogRefusal(Refusal::NullPointer, site);
        return false;
    }
    return AppendUnique(labels, label);
}

}  // namespace QARN::Product
