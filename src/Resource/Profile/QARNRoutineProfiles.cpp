/*
 * Stores a shape's dimensions as texts by key and moves them in and out as maps. Shapes with fixed
 * keys keep their key set; a shape without keys takes whatever map it gets.
 */
#include "Resource/Profile/QARNRoutineProfiles.h"

#include <typeinfo>

#include "Support/Lookup.h"

namespace QARN::ProfileResource {

void RoutineShape::GetProfileParameters(TextMap& out) const {
    if (m_fixedKeys) {
        // Inserting leaves a key that is already in the output with its old text.
        out.insert(m_dimensions.begin(), m_dimensions.end());
    } else {
        out = m_dimensions;
    }
}

void RoutineShape::SetProfileParameters(const TextMap& in) {
    if (!m_fixedKeys) {
        m_dimensions = in;
        return;
    }
    // Walks the shape's own keys, so a foreign key in the input is ignored.
    for (auto& [key, text] : m_dimensions) {
        CopyOut(Find(in, key), text);
    }
}

void RoutineShape::CopyTo(CQARNProfile* destination) const {
    if (HasShapeOf(destination)) {
        CQARNProfile::CopyTo(destination);
        destination->SetProfileParameters(m_dimensions);
    }
}

bool RoutineShape::IsEqual(const CQARNProfile* other) const {
    // The class test comes first because the cast below relies on it.
    return HasShapeOf(other) && CQARNProfile::IsEqual(other) &&
           static_cast<const RoutineShape*>(other)->m_dimensions == m_dimensions;
}

bool RoutineShape::HasShapeOf(const CQARNProfile* other) const {
    return other && typeid(*other) == typeid(*this);
}

RoutineShape::RoutineShape(std::initializer_list<const wchar_t*> keys) : m_fixedKeys(keys.size() != 0) {
    for (const wchar_t* const key : keys) {
        m_dimensions.try_emplace(key);
    }
}

}  // namespace QARN::ProfileResource
