/*
 * Manages the quota and bill sets of a component in two lists searched by ID, and further sets in
 * a map where one key can have several entries. The list methods share AddSet, GetSet and
 * RemoveSet, which log an unusable argument; the map methods share FindEntry, which needs both the
 * key and attribute text 3. A created set belongs to the caller until it's added.
 */
#include "Resource/QingDanDingE/QARNQingDanDingEMgrOfComp.h"

#include <algorithm>
#include <utility>

#include "QARNModel/Refusal.h"
#include "Resource/QingDanDingE/QARNDingEShuXing.h"
#include "Resource/QingDanDingE/QARNQingDanShuXing.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::CalculationResource {
namespace {

// An ID that is already in the list isn't refused.
bool AddSet(ShuXingList& list, QingDanDingEResource::IQARNQingDanDingEShuXing* set, CallSite site = CallSite::Here()) {
    if (!set || set->GetID().empty()) {
        LogRefusal(Refusal::Invalid, site);
        return false;
    }
    list.push_back(set);
    return true;
}

// Only an empty ID is logged here, not one that isn't found.
QingDanDingEResource::IQARNQingDanDingEShuXing* GetSet(const ShuXingList& list, const std::wstring& id,
                                                       CallSite site = CallSite::Here()) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID, site);
        return nullptr;
    }
    return Find(list, id, &QingDanDingEResource::IQARNQingDanDingEShuXing::GetID);
}

bool RemoveSet(ShuXingList& list, const std::wstring& id, CallSite site = CallSite::Here()) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID, site);
        return false;
    }
    return Remove(list, id, &QingDanDingEResource::IQARNQingDanDingEShuXing::GetID);
}

/// The first entry under `key` whose set has that attribute text 3, or the map's end.
template <class Map>
auto FindEntry(Map& map, const std::wstring& text, const std::wstring& key) {
    const auto [first, last] = map.equal_range(key);
    const auto matches = HasKey(text, &QingDanDingEResource::IQARNQingDanDingEShuXing::GetAttrText3);
    const auto entry = std::find_if(first, last, [&](const auto& held) { return matches(held.second.Object); });
    // When nothing matches, last can be the first entry of the next key, so it's turned into the
    // map's end, which callers test for.
    return entry == last ? map.end() : entry;
}

}  // namespace

QingDanDingEResource::IQARNQingDanDingEShuXing* CQARNQingDanDingEMgrOfComp::OnCreateQingDanObject(
    const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return new QingDanDingEResource::CQARNQingDanShuXing(id);
}

// The owner isn't checked and may be null, as it is for the quotas made in CopyTo.
QingDanDingEResource::IQARNQingDanDingEShuXing* CQARNQingDanDingEMgrOfComp::OnCreateDingEShuXing(
    const std::wstring& id, QingDanDingEResource::IQARNQingDanDingEShuXing* owner) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return new QingDanDingEResource::CQARNDingEShuXing(id, owner);
}

bool CQARNQingDanDingEMgrOfComp::AddValueByDingEPattern(QingDanDingEResource::IQARNQingDanDingEShuXing* set) {
    return AddSet(*m_quotas, set);
}

QingDanDingEResource::IQARNQingDanDingEShuXing* CQARNQingDanDingEMgrOfComp::GetDingEObjectByDingEPattern(
    const std::wstring& id) const {
    return GetSet(*m_quotas, id);
}

bool CQARNQingDanDingEMgrOfComp::RemoveDingEObjectByDingEPattern(const std::wstring& id) {
    return RemoveSet(*m_quotas, id);
}

bool CQARNQingDanDingEMgrOfComp::AddValueByQingDanPattern(QingDanDingEResource::IQARNQingDanDingEShuXing* set) {
    return AddSet(*m_bills, set);
}

QingDanDingEResource::IQARNQingDanDingEShuXing* CQARNQingDanDingEMgrOfComp::GetQingDanObjectByQingDanPattern(
    const std::wstring& id) const {
    return GetSet(*m_bills, id);
}

void CQARNQingDanDingEMgrOfComp::AddQingDanDingEOfComp(const std::wstring& key,
                                                       const SQARNCompQingDanDingEValue& value) {
    if (!value.Object) {
        return;
    }
    // The pair of key and attribute text 3 identifies an entry. Under key K, sets with texts a and
    // b stay side by side, while another set with text a replaces the first.
    const auto entry = FindEntry(m_map, value.Object->GetAttrText3(), key);
    if (entry == m_map.end()) {
        m_map.emplace(key, value);
    } else if (auto* const old = std::exchange(entry->second, value).Object; old != value.Object) {
        // The entry already has its new value, so it doesn't point to a freed set. Adding the same
        // set again only updates the other fields; freeing it then would destroy the set just
        // stored.
        Free(old);
    }
}

// The returned struct is a copy, but its Object still belongs to the manager. It's a default value
// if no entry matches.
SQARNCompQingDanDingEValue CQARNQingDanDingEMgrOfComp::GetQingDanDingEOfComp(const std::wstring& text,
                                                                             const std::wstring& key) const {
    const auto entry = FindEntry(m_map, text, key);
    return entry == m_map.end() ? SQARNCompQingDanDingEValue() : entry->second;
}

void CQARNQingDanDingEMgrOfComp::RemoveQingDanDingEOfComp(const std::wstring& text, const std::wstring& key) {
    if (const auto entry = FindEntry(m_map, text, key); entry != m_map.end()) {
        // Extracting takes the entry out of the map before its set is freed.
        Free(m_map.extract(entry).mapped().Object);
    }
}

bool CQARNQingDanDingEMgrOfComp::RemoveQingDanObjectByQingDanPattern(const std::wstring& id) {
    return RemoveSet(*m_bills, id);
}

void CQARNQingDanDingEMgrOfComp::ClearAll() {
    // A quota can name a bill as its owner, so the quotas are cleared while the bills still exist.
    ClearDingEObjects();
    ClearQingDanObjects();
    // The map is emptied before the first set is freed, so it holds no freed pointer during the
    // loop.
    for (const auto& [key, value] : std::exchange(m_map, {})) {
        Free(value.Object);
    }
}

// Replaces the two lists of the destination with new sets; the map and the attribute aren't
// touched.
void CQARNQingDanDingEMgrOfComp::CopyTo(IQARNQingDanDingEMgrOfComp* destination) const {
    // Without the self test, clearing the destination would empty the source.
    if (!destination || destination == this) {
        return;
    }
    const auto copy = [destination](const ShuXingList& sets, auto create, auto add) {
        for (const auto* original : sets) {
            // Null entries are skipped, and so are sets with an empty ID, for which the create
            // functions return null.
            if (auto* const set = original ? create(original->GetID()) : nullptr) {
                original->CopyTo(set);
                (destination->*add)(set);
            }
        }
    };
    // The copies start without an owner, since the original's owner is a set on the source side.
    const auto createQuota = [this](const std::wstring& id) { return OnCreateDingEShuXing(id, nullptr); };
    const auto createBill = [this](const std::wstring& id) { return OnCreateQingDanObject(id); };
    destination->ClearDingEObjects();
    copy(*m_quotas, createQuota, &IQARNQingDanDingEMgrOfComp::AddValueByDingEPattern);
    destination->ClearQingDanObjects();
    copy(*m_bills, createBill, &IQARNQingDanDingEMgrOfComp::AddValueByQingDanPattern);
}

}  // namespace QARN::CalculationResource
