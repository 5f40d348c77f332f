/*
 * Gives a property set a tree of child sets, a list of calculation characters and a deep copy. A
 * child belongs to the set once AddChild has returned true, and goes with it on destruction.
 * ChildrenOf is the callback through which the tree helpers reach the next level, both for the
 * check on adding and for freeing. CopyTo first copies the whole tree with MakeLike and
 * CopyContent, then fills the destination and attaches the copies.
 */
#include "Resource/QingDanDingE/QARNQingDanShuXing.h"

#include <utility>

#include "QARNModel/Refusal.h"
#include "Resource/QingDanDingE/QARNDingEShuXing.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"
#include "Support/Tree.h"

namespace QARN::QingDanDingEResource {
namespace {

/// An empty set with the kind and identifier of `original`. Null for a kind of the host's own.
Owned<IQARNQingDanDingEShuXing> MakeLike(const IQARNQingDanDingEShuXing& original, IQARNQingDanDingEShuXing* owner) {
    switch (original.GetShuXingType()) {
    case EQARNShuXingType::QingDan:
        return MakeOwned<CQARNQingDanShuXing>(original.GetID());
    case EQARNShuXingType::DingE:
        // The owner is the copy's new parent, not the parent of the original.
        return MakeOwned<CQARNDingEShuXing>(original.GetID(), owner);
    }
    // CopyTo skips a child that gives null here, and with it everything below that child.
    return nullptr;
}

}  // namespace

bool CQARNQingDanShuXing::AddChild(IQARNQingDanDingEShuXing* child) {
    if (!child || child->GetID().empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    // The links must stay a tree, since the destructor frees whatever hangs below the set.
    if (IsInTree(this, child, ChildrenOf)) {
        return false;
    }
    m_children.push_back(child);
    return true;
}

IQARNQingDanDingEShuXing* CQARNQingDanShuXing::GetChildByID(const std::wstring& id) const {
    if (id.empty() || m_children.empty()) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    return Find(m_children, id, &IQARNQingDanDingEShuXing::GetID);
}

bool CQARNQingDanShuXing::RemoveChildByID(const std::wstring& id) {
    if (id.empty() || m_children.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    return Remove(m_children, id, &IQARNQingDanDingEShuXing::GetID);
}

void CQARNQingDanShuXing::RemoveAllChildren() {
    FreeTrees(m_children, ChildrenOf);
}

bool CQARNQingDanShuXing::IsExistChild(const std::wstring& id) const {
    return Find(m_children, id, &IQARNQingDanDingEShuXing::GetID) != nullptr;
}

bool CQARNQingDanShuXing::AddCalcuItemCharacter(const std::wstring& text1, const std::wstring& key,
                                                const std::wstring& text3) {
    AppendNew(*m_characters, SQARNCalcuItemCharacter{text1, key, text3});
    return true;
}

bool CQARNQingDanShuXing::RemoveCalcuItemCharacter(const std::wstring& key) {
    if (key.empty() || m_characters->empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    return Remove(*m_characters, key, &SQARNCalcuItemCharacter::Key);
}

// The new set gets this one as its owner but is not put into m_children here; the caller has to
// pass it to AddChild or free it.
IQARNQingDanDingEShuXing* CQARNQingDanShuXing::OnCreateDingEShuXing(const std::wstring& id) {
    return id.empty() ? nullptr : new CQARNDingEShuXing(id, this);
}

void CQARNQingDanShuXing::CopyTo(IQARNQingDanDingEShuXing* destination) const {
    if (!destination || destination == this) {
        return;
    }
    // The destination may lie below this set, so the whole tree is read before the destination changes.
    std::vector<Owned<IQARNQingDanDingEShuXing>> children;
    std::vector<std::pair<const IQARNQingDanDingEShuXing*, IQARNQingDanDingEShuXing*>> pending;
    // A destination of another kind gets the content alone.
    if (destination->GetShuXingType() == EQARNShuXingType::QingDan) {
        pending.emplace_back(this, destination);
    }
    // Walks the tree with a stack of its own instead of recursion. With children A and B, and A1
    // below A, the first round copies A and B into children and stacks both. B is popped next and
    // adds nothing, then A, whose copy receives A1 at once. The destination later gets A and B in
    // their original order.
    while (!pending.empty()) {
        // Taken out by value, since pop_back destroys the entry.
        const auto [original, copy] = pending.back();
        pending.pop_back();
        for (const auto* originalChild : original->GetChildren()) {
            auto child = MakeLike(*originalChild, copy);
            if (!child) {
                continue;
            }
            CopyContent(*originalChild, *child);
            // Must come before child is moved or released, after which get would return null.
            pending.emplace_back(originalChild, child.get());
            if (copy == destination) {
                children.push_back(std::move(child));
            } else {
                copy->AddChild(child.release());
            }
        }
    }

    CopyContent(*this, *destination);
    for (auto& child : children) {
        destination->AddChild(child.release());
    }
}

// Null for a set of another class, whose children are not kept in an m_children of this type.
std::vector<IQARNQingDanDingEShuXing*>* CQARNQingDanShuXing::ChildrenOf(IQARNQingDanDingEShuXing& set) {
    auto* const bill = dynamic_cast<CQARNQingDanShuXing*>(&set);
    return bill ? &bill->m_children : nullptr;
}

}  // namespace QARN::QingDanDingEResource
