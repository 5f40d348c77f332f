#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QARNModel/Product/Component/QARNComponentElement.h>

namespace QARN::Product {

/// Finds sub-components without visiting every component.
///
/// What a search gives is defined by a walk: the roots in the order of their keys, and of each component first its own
/// map, then its sub-components in the same way. That walk costs a visit to every component for each miss, so all
/// sub-components of the process are also listed here under the keys that they are stored under: a table of the
/// different keys, each with the first component of a chain of all that share it, linked through the components
/// themselves. The list knows no sections and no trees: a search climbs from each entry to see whether it lies below
/// the roots in question. So trees move between owners, and change their identifiers, without the index having to know.
class SubComponentIndex {
public:
    /// The key of a component among the roots of a search, or null when it is not one of them.
    using RootKey = std::function<const std::wstring*(const CQARNComponentElement&)>;

    /// Call `MakeRoom` before a component is stored in its holder's map, so that the `Add` after it cannot fail, and
    /// `Erase` before it is taken out.
    static void MakeRoom();
    static void Add(CQARNComponentElement& component);
    static void Erase(CQARNComponentElement& component);

    /// The first component below `roots`, in the order of the walk, that is stored under `id`. Null if there is none.
    static CQARNComponentElement* FindBelow(const ComponentMap& roots, const std::wstring& id, const RootKey& rootKey);

private:
    /// The keys that lead from a root to a component. Paths compare in the order in which the walk reaches their ends.
    using Path = std::vector<std::wstring_view>;

    /// The first component stored under `key`, whose hash is given, or null.
    static CQARNComponentElement* FirstWith(std::size_t hash, std::wstring_view key);

    /// Empty when the component is neither a root nor below one.
    static Path PathTo(const CQARNComponentElement& component, const RootKey& rootKey);
};

}  // namespace QARN::Product
