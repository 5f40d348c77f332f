#include "Product/Component/SubComponentIndex.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <unordered_map>
#include <utility>

#include "Support/Lookup.h"

namespace QARN::Product {
namespace {

/// Every sub-component of the process, by the hash of its key.
using Entries = std::unordered_map<std::size_t, std::set<CQARNComponentElement*>>;

// Exists only while it has entries. A static container could be gone before a host frees its project at exit.
Entries* entries = nullptr;

std::size_t Hash(const std::wstring& key) {
    return std::hash<std::wstring>()(key);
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

void SubComponentIndex::Add(CQARNComponentElement& component) {
    if (!entries) {
        entries = new Entries;
    }
    (*entries)[Hash(*component.m_key)].insert(&component);
}

void SubComponentIndex::Erase(CQARNComponentElement& component) {
    const auto entry = entries->find(Hash(*component.m_key));
    entry->second.erase(&component);
    if (entry->second.empty()) {
        entries->erase(entry);
    }
    if (entries->empty()) {
        delete std::exchange(entries, nullptr);
    }
}

CQARNComponentElement* SubComponentIndex::FindBelow(const ComponentMap& roots, const std::wstring& id,
                                                    const RootKey& rootKey) {
    if (!entries || roots.empty()) {
        return nullptr;
    }
    CQARNComponentElement* first = nullptr;
    Path firstPath;
    Walk walk(roots);
    for (CQARNComponentElement* const candidate : OrEmpty(Find(*entries, Hash(id)))) {
        // An identifier that many trees use has many candidates, while the walk may end at once. Taking one step of it
        // for each candidate makes the search as short as the shorter of the two.
        const CQARNComponentElement* const visited = walk.Next();
        if (!visited) {
            return nullptr;
        }
        if (CQARNComponentElement* const found = Find(visited->SubComponents(), id)) {
            return found;
        }

        Path path = *candidate->m_key == id ? PathTo(*candidate->Holder(), rootKey) : Path();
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
