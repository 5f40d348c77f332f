#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "Support/Owned.h"

// Trees whose nodes own their children in a vector. The host decides how deep they grow, so nothing here recurses.
// `childrenOf` takes a node and gives a pointer to its vector, or null for a node that cannot have children.
namespace QARN {

/// The first node that `matches`, among `nodes` and below them, each node coming before its children. Null if none.
template <class Node, class ChildrenOf, class Matches>
Node* FindInTrees(const std::vector<Node*>& nodes, ChildrenOf childrenOf, Matches matches) {
    std::vector<Node*> pending(nodes.rbegin(), nodes.rend());
    while (!pending.empty()) {
        Node* const node = pending.back();
        pending.pop_back();
        if (!node) {
            continue;
        }
        if (matches(node)) {
            return node;
        }
        if (const auto* children = childrenOf(*node)) {
            pending.insert(pending.end(), children->rbegin(), children->rend());
        }
    }
    return nullptr;
}

/// `nodes` and all below them, each node before its children.
template <class Node, class ChildrenOf>
std::vector<Node*> FlattenTrees(const std::vector<Node*>& nodes, ChildrenOf childrenOf) {
    std::vector<Node*> all;
    FindInTrees(nodes, childrenOf, [&all](Node* node) {
        all.push_back(node);
        return false;
    });
    return all;
}

/// Whether `node` is `root` or lies below it, so that making `root` a child of `node` would close a cycle.
template <class Node, class ChildrenOf>
bool IsInTree(const std::type_identity_t<Node>* node, Node* root, ChildrenOf childrenOf) {
    return FindInTrees(std::vector{root}, childrenOf, [node](const Node* visited) { return visited == node; });
}

/// Frees `nodes` in their order, each after everything below it, and leaves the vector empty.
template <class Node, class ChildrenOf>
void FreeTrees(std::vector<Node*>& nodes, ChildrenOf childrenOf) {
    std::ranges::reverse(nodes);
    while (!nodes.empty()) {
        auto* const children = nodes.back() ? childrenOf(*nodes.back()) : nullptr;
        if (children && !children->empty()) {
            nodes.insert(nodes.end(), children->rbegin(), children->rend());
            children->clear();
        } else {
            const Owned<Node> leaf(nodes.back());
            nodes.pop_back();
        }
    }
}

}  // namespace QARN
