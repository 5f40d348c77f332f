#include "Product/Component/SubComponentIndex.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Support/Lookup.h"
#include "Support/PointerTable.h"

namespace QARN::Product {
namespace {

struct Table {
    PointerTable<CQARNComponentElement> FirstWithKey;  ///< in place of the others with the same key
    std::size_t Count = 0;                             ///< of all the components listed
};

// Exists only while it has entries. A static table could be gone before a host frees its project at exit.
Table* table = nullptr;

std::size_t Hash(std::wstring_view key) {
    return std::hash<std::wstring_view>()(key);
}

/// Visits some components and all below them, each before its sub-components, one at a time.
class Walk {
public:
    explicit Walk(const ComponentMap& roots) : m_level(roots.begin(), roots.end()) {}

    /// Null after the last.
    const CQARNComponentElement* Next() {
        while (m_level.first == m_level.second) {
            if (m_above.empty()) {
                return nullptr;
            }
            m_level = m_above.back();
            m_above.pop_back();
        }
        const CQARNComponentElement* const component = (m_level.first++)->second;
        if (const ComponentMap* const below = component->GetSubComponents()) {
            m_above.push_back(std::exchange(m_level, {below->begin(), below->end()}));
        }
        return component;
    }

private:
    using Unvisited = std::pair<ComponentMap::const_iterator, ComponentMap::const_iterator>;

    Unvisited m_level;
    std::vector<Unvisited> m_above;
};

}  // namespace

CQARNComponentElement* SubComponentIndex::FirstWith(std::size_t hash, std::wstring_view key) {
    return table ? table->FirstWithKey.Find(hash,
                                            [key](const CQARNComponentElement* first) { return *first->m_key == key; })
                 : nullptr;
}

void SubComponentIndex::MakeRoom() {
    if (!table) {
        table = new Table;
    }
    table->FirstWithKey.MakeRoom();
}

void SubComponentIndex::Add(CQARNComponentElement& component) {
    const std::size_t hash = Hash(*component.m_key);
    MakeRoom();
    if (CQARNComponentElement* const first = FirstWith(hash, *component.m_key)) {
        component.m_previousWithKey = first;
        component.m_nextWithKey = std::exchange(first->m_nextWithKey, &component);
        if (component.m_nextWithKey) {
            component.m_nextWithKey->m_previousWithKey = &component;
        }
    } else {
        table->FirstWithKey.Insert(hash, &component);
    }
    ++table->Count;
}

void SubComponentIndex::Erase(CQARNComponentElement& component) {
    CQARNComponentElement* const previous = std::exchange(component.m_previousWithKey, nullptr);
    CQARNComponentElement* const next = std::exchange(component.m_nextWithKey, nullptr);
    if (--table->Count == 0) {
        delete std::exchange(table, nullptr);
        return;
    }
    if (next) {
        next->m_previousWithKey = previous;
    }
    if (previous) {
        previous->m_nextWithKey = next;
    } else if (next) {
        table->FirstWithKey.Replace(Hash(*component.m_key), &component, next);
    } else {
        table->FirstWithKey.Erase(Hash(*component.m_key), &component);
    }
}

CQARNComponentElement* SubComponentIndex::FindBelow(const ComponentMap& roots, const std::wstring& id,
                                                    const RootKey& rootKey) {
    if (roots.empty()) {
        return nullptr;
    }
    CQARNComponentElement* first = nullptr;
    Path firstPath;
    Walk walk(roots);
    for (CQARNComponentElement* candidate = FirstWith(Hash(id), id); candidate; candidate = candidate->m_nextWithKey) {
        // An identifier that many trees use has many candidates, while the walk may end at once. Taking one step of it
        // for each candidate makes the search as short as the shorter of the two.
        const CQARNComponentElement* const visited = walk.Next();
        if (!visited) {
            return nullptr;
        }
        if (CQARNComponentElement* const found = Find(visited->SubComponents(), id)) {
            return found;
        }

        Path path = PathTo(*candidate->Holder(), rootKey);
        if (!path.empty() && (!first || path < firstPath)) {
            first = candidate;
            firstPath = std::move(path);
        }
    }
    return first;
}

SubComponentIndex::Path SubComponentIndex::PathTo(const CQARNComponentElement& component, const RootKey& rootKey) {
    Path path;
    for (const CQARNComponentElement* step = &component; step; step = step->Holder()) {
        if (const std::wstring* const key = rootKey(*step)) {
            path.emplace_back(*key);
            std::ranges::reverse(path);
            return path;
        }
        if (step->m_key) {
            path.emplace_back(*step->m_key);
        }
    }
    return {};
}

}  // namespace QARN::Product
