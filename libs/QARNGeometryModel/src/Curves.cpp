#include <algorithm>
#include <typeinfo>
#include <utility>

#include <QARNGeometryModel/Curves.h>

namespace QARN::GeometryPrimitiveResource {
namespace {

/// The class is final, so this is all that a cast would test.
bool IsComposite(const CQARNCurve& curve) {
    return typeid(curve) == typeid(CQARNCompositeCurve);
}

}  // namespace

CQARNCurve::~CQARNCurve() = default;

CQARNLine* CQARNLine::Clone() const {
    return new CQARNLine(*this);
}

CQARNArc* CQARNArc::Clone() const {
    return new CQARNArc(*this);
}

// Frees the parts in order, each composite after its own parts, as a recursion would, but in a loop: a curve is deleted
// only once it holds no parts, so no destructor that this one calls frees a curve. The loop allocates nothing, so that
// freeing cannot fail. Its stack is kept in the curves being emptied: each composite on the way down from this one
// has its parts reversed, and its last slot, which held the composite below it, holds the one above it instead.
CQARNCompositeCurve::~CQARNCompositeCurve() {
    CQARNCompositeCurve* current = this;
    CQARNCompositeCurve* above = nullptr;
    std::ranges::reverse(m_parts);
    while (current != this || !m_parts.empty()) {
        if (current->m_parts.empty()) {
            delete std::exchange(current, above);
            above = static_cast<CQARNCompositeCurve*>(current->m_parts.back());
            current->m_parts.pop_back();
            continue;
        }
        CQARNCurve*& next = current->m_parts.back();
        if (IsComposite(*next) && !static_cast<CQARNCompositeCurve*>(next)->m_parts.empty()) {
            auto* const below = static_cast<CQARNCompositeCurve*>(std::exchange(next, above));
            above = std::exchange(current, below);
            std::ranges::reverse(current->m_parts);
        } else {
            delete next;
            current->m_parts.pop_back();
        }
    }
}

// Copies the parts in order, each composite's own before the next part of the composite that holds it, as a recursion
// would, but with a stack of its own. Each copy joins the clone as soon as it is made, so that the clone frees them all
// when an allocation fails.
CQARNCompositeCurve* CQARNCompositeCurve::Clone() const {
    struct Copying {
        const CQARNCompositeCurve* Source;
        CQARNCompositeCurve* Copy;
        std::size_t Next;  // the index of the source's next part to copy
    };
    auto clone = std::make_unique<CQARNCompositeCurve>();
    std::vector<Copying> copying{{this, clone.get(), 0}};
    while (!copying.empty()) {
        Copying& top = copying.back();
        if (top.Next == top.Source->m_parts.size()) {
            copying.pop_back();
            continue;
        }
        CQARNCompositeCurve* const copy = top.Copy;
        const CQARNCurve& part = *top.Source->m_parts[top.Next++];
        if (!IsComposite(part)) {
            copy->AddSubCurve(std::unique_ptr<CQARNCurve>(part.Clone()));
            continue;
        }
        auto partCopy = std::make_unique<CQARNCompositeCurve>();
        CQARNCompositeCurve* const toFill = partCopy.get();
        copy->AddSubCurve(std::move(partCopy));
        copying.push_back({&static_cast<const CQARNCompositeCurve&>(part), toFill, 0});
    }
    return clone.release();
}

void CQARNCompositeCurve::AddSubCurve(std::unique_ptr<CQARNCurve> part) {
    if (part) {
        CQARNCurve*& slot = m_parts.emplace_back();  // may throw, so `part` keeps the curve until now
        slot = part.release();
    }
}

}  // namespace QARN::GeometryPrimitiveResource
