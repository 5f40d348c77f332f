/*
 * Maintains two keyed stores: a tree reached through up to three keys and a name, and a table
 * whose records map inner keys to texts. Callers either hand in a finished record or give plain
 * texts, in which case the levels on the way down are created as needed. Empty keys are logged and
 * refused before anything is stored. Lookups and removals create nothing, and a missing level
 * simply comes out as false or null.
 */
#include "Resource/CalculationRule/QARNHandleDaJieSheZhi.h"

#include <initializer_list>
#include <string_view>

#include "QARNModel/Refusal.h"
#include "Resource/CalculationRule/ValuePairs.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::CalculationResource {
namespace {

/// Logs and refuses when any of the texts is empty.
bool Accepts(std::initializer_list<std::wstring_view> texts, CallSite site = CallSite::Here()) {
    if (Contains(texts, L"")) {
        // The site comes from a default argument, which is evaluated at the call, so the log
        // points to the method that received the empty text and not to this helper.
        LogRefusal(Refusal::Invalid, site);
        return false;
    }
    return true;
}

/// False, with `out` unchanged, when nothing was found.
template <class T>
bool HandOut(T* found, T*& out) {
    // Callers have to test the result and not the pointer, which may still hold what an earlier
    // lookup put there.
    if (found) {
        out = found;
    }
    return found != nullptr;
}

}  // namespace

// Files a finished level 2 record under its own Key in the list of key1. That list is found or
// made before the append compares keys, so it exists afterwards even if the append is refused.
bool CQARNHandleDaJieSheZhi::AddDaJieSheZhi(const std::wstring& key1, SQARNDaJieLevel2* record) {
    if (key1.empty() || !record) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    // A record without a Key could not be fetched later, because the lookups refuse an empty key2.
    // This case is logged with a different code from the bad arguments above.
    if (record->Key.empty()) {
        LogRefusal(Refusal::NullPointer);
        return false;
    }
    return AppendUnlessKeyTaken(FindOrCreate(*m_tree, key1), record, &SQARNDaJieLevel2::Key);
}

bool CQARNHandleDaJieSheZhi::AddDaJieSheZhi(const std::wstring& key1, const std::wstring& key2,
                                            SQARNDaJieLevel3* record) {
    if (key1.empty() || key2.empty() || !record) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    if (record->Key.empty()) {
        LogRefusal(Refusal::NullPointer);
        return false;
    }
    // MakeLevel2 creates whatever is missing under the keys it gets, so it must come after all the
    // checks.
    return AppendUnlessKeyTaken(MakeLevel2(key1, key2).Records, record, &SQARNDaJieLevel3::Key);
}

bool CQARNHandleDaJieSheZhi::AddDaJieSheZhi(const std::wstring& key1, const std::wstring& key2,
                                            const std::wstring& key3, const std::wstring& name,
                                            const std::wstring& value) {
    // The value is left out of the check, so an empty one is accepted. For the keys A, B, C and
    // the name n on an empty tree, this makes the list of A, record B in it and record C in B, and
    // then adds the pair n to C. The && keeps a refused call from creating any of these.
    return Accepts({key1, key2, key3, name}) &&
           AddPair(FindOrAppend(MakeLevel2(key1, key2).Records, key3, &SQARNDaJieLevel3::Key).Pairs, name, value);
}

DaJieRecords* CQARNHandleDaJieSheZhi::GetDaJieSheZhi(const std::wstring& key1) const {
    if (key1.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    // Null means that key1 has no entry. Otherwise this is the stored list itself, so changes made
    // through it show up in the tree.
    return Find(*m_tree, key1);
}

bool CQARNHandleDaJieSheZhi::GetDaJieSheZhi(const std::wstring& key1, const std::wstring& key2,
                                            SQARNDaJieLevel2*& record) const {
    return Accepts({key1, key2}) && HandOut(FindLevel2(key1, key2), record);
}

bool CQARNHandleDaJieSheZhi::GetDaJieSheZhi(const std::wstring& key1, const std::wstring& key2,
                                            const std::wstring& key3, SQARNDaJieLevel3*& record) const {
    return Accepts({key1, key2, key3}) && HandOut(FindLevel3(key1, key2, key3), record);
}

bool CQARNHandleDaJieSheZhi::GetDaJieSheZhi(const std::wstring& key1, const std::wstring& key2,
                                            const std::wstring& key3, const std::wstring& name,
                                            std::wstring& value) const {
    // FieldOf takes the level 3 record that may be null, so a path that breaks off at any level
    // ends in the same way as a name that isn't there.
    return Accepts({key1, key2, key3, name}) &&
           GetPairValue(FieldOf(FindLevel3(key1, key2, key3), &SQARNDaJieLevel3::Pairs), name, value);
}

bool CQARNHandleDaJieSheZhi::RemoveDaJieSheZhi(const std::wstring& key1) {
    if (key1.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_tree, key1);
}

bool CQARNHandleDaJieSheZhi::RemoveDaJieSheZhi(const std::wstring& key1, const std::wstring& key2) {
    // The lookup may run before the check because it creates nothing. Accepts still comes first in
    // the chain below, so an empty key is logged even when key1 is unknown. Removing the last
    // record leaves an empty list under key1.
    DaJieRecords* const records = Find(*m_tree, key1);
    return Accepts({key1, key2}) && records && Remove(*records, key2, &SQARNDaJieLevel2::Key);
}

bool CQARNHandleDaJieSheZhi::RemoveDaJieSheZhi(const std::wstring& key1, const std::wstring& key2,
                                               const std::wstring& key3) {
    SQARNDaJieLevel2* const level2 = FindLevel2(key1, key2);
    // Only the list inside level2 is touched, so the level 2 record stays even when its last level
    // 3 record goes.
    return Accepts({key1, key2, key3}) && level2 && Remove(level2->Records, key3, &SQARNDaJieLevel3::Key);
}

bool CQARNHandleDaJieSheZhi::RemoveDaJieSheZhi(const std::wstring& key1, const std::wstring& key2,
                                               const std::wstring& key3, const std::wstring& name) {
    SQARNDaJieLevel3* const level3 = FindLevel3(key1, key2, key3);
    // As in the shorter overloads, the parent outlives its last child: level3 stays in place with
    // no pairs.
    return Accepts({key1, key2, key3, name}) && level3 && Remove(level3->Pairs, name, &SQARNValuePair::Name);
}

bool CQARNHandleDaJieSheZhi::AddJieTouLv(const std::wstring& key, SQARNJieTouLv* record) {
    if (key.empty() || !record) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    // try_emplace never replaces. For a key already in use the stored record stays, the result is
    // false and the record passed in has not been taken over. The key is not compared with
    // anything inside the record.
    return m_jointRates->try_emplace(key, record).second;
}

bool CQARNHandleDaJieSheZhi::AddJieTouLv(const std::wstring& key, const std::wstring& innerKey,
                                         const std::wstring& value) {
    if (!Accepts({key, innerKey, value})) {
        return false;
    }
    // Unlike the overload for records, this one overwrites: setting the same inner key to 1.1 and
    // then to 1.2 leaves 1.2. A record made on the way carries its key from the start.
    FindOrCreate(*m_jointRates, key, SQARNJieTouLv{key, {}}).Values.insert_or_assign(innerKey, value);
    return true;
}

bool CQARNHandleDaJieSheZhi::GetJieTouLv(const std::wstring& key, SQARNJieTouLv*& record) const {
    if (key.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return HandOut(Find(*m_jointRates, key), record);
}

bool CQARNHandleDaJieSheZhi::GetJieTouLv(const std::wstring& key, const std::wstring& innerKey,
                                         std::wstring& value) const {
    // OrEmpty stands in an empty record for a missing one, so an unknown key and an unknown inner
    // key take the same path.
    return Accepts({key, innerKey}) && CopyOut(Find(OrEmpty(Find(*m_jointRates, key)).Values, innerKey), value);
}

bool CQARNHandleDaJieSheZhi::RemoveJieTouLv(const std::wstring& key) {
    if (key.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_jointRates, key);
}

bool CQARNHandleDaJieSheZhi::RemoveJieTouLv(const std::wstring& key, const std::wstring& innerKey) {
    SQARNJieTouLv* const record = Find(*m_jointRates, key);
    return Accepts({key, innerKey}) && record && Remove(record->Values, innerKey);
}

// Returns the level 2 record for the two keys, making the list and the record if they are absent.
// It checks nothing itself, so callers must have ruled out empty keys.
SQARNDaJieLevel2& CQARNHandleDaJieSheZhi::MakeLevel2(const std::wstring& key1, const std::wstring& key2) {
    return FindOrAppend(FindOrCreate(*m_tree, key1), key2, &SQARNDaJieLevel2::Key);
}

// Null when either key is unknown. An absent list is searched as an empty one, so no separate test
// for key1 is needed.
SQARNDaJieLevel2* CQARNHandleDaJieSheZhi::FindLevel2(const std::wstring& key1, const std::wstring& key2) const {
    return Find(OrEmpty(Find(*m_tree, key1)), key2, &SQARNDaJieLevel2::Key);
}

// Builds on FindLevel2 and passes its possible null on through FieldOf, so the result is null
// whichever of the three keys fails.
SQARNDaJieLevel3* CQARNHandleDaJieSheZhi::FindLevel3(const std::wstring& key1, const std::wstring& key2,
                                                     const std::wstring& key3) const {
    return Find(FieldOf(FindLevel2(key1, key2), &SQARNDaJieLevel2::Records), key3, &SQARNDaJieLevel3::Key);
}

}  // namespace QARN::CalculationResource
