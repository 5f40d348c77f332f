/*
 * Stores an element's parameters in three places: by group, plain, and as tables. The group map is
 * created by the first group write, so the methods that read it must cope with a null pointer.
 * CopyTo writes through the setters of the interface, and AssignParameters builds on it to replace
 * a target's content.
 */
#include "Product/Parameter/QARNPropertyParameters.h"

#include <algorithm>

#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::Product {

const ParameterMap& CQARNPropertyParameters::GetGroupParameters(EQARNParameterGroupType group) const {
    return OrEmpty(Find(OrEmpty(m_groups.get()), group));
}

void CQARNPropertyParameters::SetGroupParameter(EQARNParameterGroupType group, EQARNParameterType type,
                                                const _SQARNValue& value) {
    if (group != EQARNParameterGroupType::Invalid) {
        (*GetOrCreate(m_groups, true))[group].insert_or_assign(type, value);
    }
}

void CQARNPropertyParameters::SetParameter(EQARNParameterType type, const _SQARNValue& value) {
    m_parameters.insert_or_assign(type, value);
}

void CQARNPropertyParameters::AddParameterTable(const TextTable& table) {
    if (!table.empty()) {
        m_tables.push_back(table);
    }
}

void CQARNPropertyParameters::Clear(int which) {
    if (which == kGroupParameters) {
        // Reset, not just emptied: IsEmpty looks only at whether this pointer is null.
        m_groups.reset();
    } else if (which == kPlainParameters) {
        m_parameters.clear();
    } else {
        m_tables.clear();
    }
}

void CQARNPropertyParameters::ClearAll() {
    m_groups.reset();
    m_parameters.clear();
    m_tables.clear();
}

// For groups, only the first one in key order that holds the type loses it; tables are not
// touched.
void CQARNPropertyParameters::RemoveParameter(int which, EQARNParameterType type) {
    if (which == kPlainParameters) {
        m_parameters.erase(type);
    } else if (which == kGroupParameters && m_groups) {
        for (auto& [group, parameters] : *m_groups) {
            if (parameters.erase(type) != 0) {
                return;
            }
        }
    }
}

// Adds to what an object of this class holds: 2 tables here and 1 there make 3. Values of the same
// type are overwritten.
void CQARNPropertyParameters::CopyTo(IQARNPropertyParmeters* other) const {
    if (!other || other == this) {
        return;
    }
    for (const auto& [group, parameters] : OrEmpty(m_groups.get())) {
        for (const auto& [type, value] : parameters) {
            other->SetGroupParameter(group, type, value);
        }
    }
    for (const auto& [type, value] : m_parameters) {
        other->SetParameter(type, value);
    }
    for (const TextTable& table : m_tables) {
        other->AddParameterTable(table);
    }
}

bool CQARNPropertyParameters::IsEqual(IQARNPropertyParmeters* other) const {
    if (!other || m_parameters != other->GetParameters() || m_tables != other->GetParameterTables()) {
        return false;
    }
    // The interface cannot list its groups, so those that only `other` has take its class to see.
    const auto* const peer = dynamic_cast<const CQARNPropertyParameters*>(other);
    return GroupsMatchThoseOf(*other) && (!peer || peer->GroupsMatchThoseOf(*this));
}

// Looks one way only. If both sides share group 1 and only this one has a non-empty group 2, the
// test fails from here but passes from the other side, so IsEqual asks both.
bool CQARNPropertyParameters::GroupsMatchThoseOf(const IQARNPropertyParmeters& other) const {
    return std::ranges::all_of(OrEmpty(m_groups.get()), [&](const auto& group) {
        return group.second == other.GetGroupParameters(group.first);
    });
}

void AssignParameters(Owned<IQARNPropertyParmeters>& target, const IQARNPropertyParmeters* source) {
    if (!source) {
        target.reset();
        return;
    }
    // Cleared first because CopyTo only adds or overwrites, so old entries would survive.
    GetOrCreate<CQARNPropertyParameters>(target, true)->ClearAll();
    source->CopyTo(target.get());
}

}  // namespace QARN::Product
