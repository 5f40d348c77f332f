/*
 * Fills and looks up records stored by floor index and then by body type. The field adders share
 * one route: AddMaoGuSheZhiValue checks the keys and finds or makes the record, and a small helper
 * then writes the field through a member pointer. Writing a first or second value also switches
 * the record out of its multi-layer mode, while adding rows can start that mode. Two simpler
 * collections, keyed texts and plain pairs, are kept beside the records and accept whatever they
 * are given.
 */
#include "Resource/CalculationRule/QARNHandleMaoGuSheZhiValue.h"

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::CalculationResource {
namespace {

/// False when there is no record.
template <class T>
bool AddConcreteValue(SQARNMaoGuSheZhi* record, T SQARNMaoGuSheZhi::*field, const T& value) {
    // The null that AddMaoGuSheZhiValue returns for a refused or absent record ends up here, so
    // the adders can pass its result on untested.
    if (record) {
        record->*field = value;
    }
    return record != nullptr;
}

/// Also ends the record's multi-layer mode, last, because the text may come from one of the rows.
bool AddSingleLayerValue(SQARNMaoGuSheZhi* record, SQARNTaggedValue SQARNMaoGuSheZhi::*field,
                         const SQARNTaggedValue& value) {
    if (!AddConcreteValue(record, field, value)) {
        return false;
    }
    // Flag and rows go together: a record with a freshly written single value keeps no rows from
    // before.
    record->MultiProtectedLayer = false;
    record->MultiProtectedLayerRows.clear();
    return true;
}

}  // namespace

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiCode(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                     std::uint32_t code) {
    // A fresh record may come into being here with only its Name and this code filled in.
    return AddConcreteValue(AddMaoGuSheZhiValue(floorIndex, bodyType), &SQARNMaoGuSheZhi::Code, code);
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiList(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                     std::uint32_t fieldID, const std::vector<std::wstring>& list) {
    // Decides two things: whether a missing record may be created, and whether anything is
    // written. An unknown field ID therefore leaves no blank record behind, yet the call below
    // still checks and logs empty keys.
    const bool isList = fieldID == kMaoGuFirstList || fieldID == kMaoGuSecondList;
    SQARNMaoGuSheZhi* const record = AddMaoGuSheZhiValue(floorIndex, bodyType, isList);
    // Any ID other than the first list's selects SecondList, which does no harm because isList
    // stops the write for unknown IDs.
    const auto field = fieldID == kMaoGuFirstList ? &SQARNMaoGuSheZhi::FirstList : &SQARNMaoGuSheZhi::SecondList;
    return isList && AddConcreteValue(record, field, list);
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiExtra(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                      SQARNMaoGuSheZhiExtra* extra) {
    // Passing false means that an extra can only be attached to a record that already exists. If
    // there is none, the result is false and the extra has not been taken over.
    SQARNMaoGuSheZhi* const record = AddMaoGuSheZhiValue(floorIndex, bodyType, false);
    if (record) {
        Replace(record->Extra, extra);
    }
    return record != nullptr;
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiFirstValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                           const std::wstring& text, std::uint32_t tag) {
    return AddSingleLayerValue(AddMaoGuSheZhiValue(floorIndex, bodyType), &SQARNMaoGuSheZhi::FirstValue, {text, tag});
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiSecondValue(const std::wstring& floorIndex,
                                                            const std::wstring& bodyType, const std::wstring& text,
                                                            std::uint32_t tag) {
    return AddSingleLayerValue(AddMaoGuSheZhiValue(floorIndex, bodyType), &SQARNMaoGuSheZhi::SecondValue, {text, tag});
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiText(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                     const std::wstring& text) {
    return AddConcreteValue(AddMaoGuSheZhiValue(floorIndex, bodyType), &SQARNMaoGuSheZhi::Text, text);
}

bool CQARNHandleMaoGuSheZhiValue::SetMultiProtectedLayerValue(const std::wstring& floorIndex,
                                                              const std::wstring& bodyType,
                                                              const SQARNStringTriple& row) {
    if (floorIndex.empty() || bodyType.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    // Must be worked out before the next call, which creates the record and would make this test
    // come out false every time.
    const bool isNew = !FindRecord(floorIndex, bodyType);
    // The dereference relies on the key check above: with both keys filled and creation allowed,
    // the call returns a record.
    SQARNMaoGuSheZhi& record = *AddMaoGuSheZhiValue(floorIndex, bodyType);
    // Only a new record is switched to multi-layer mode; an existing one keeps its flag. After a
    // first row the flag is true. If a single value is then written, the flag is false and the
    // rows are gone, and a further row is stored without setting the flag again.
    record.MultiProtectedLayer = record.MultiProtectedLayer || isNew;
    record.MultiProtectedLayerRows.push_back(row);
    return true;
}

bool CQARNHandleMaoGuSheZhiValue::SetMaoGuSheZhi(const std::wstring& floorIndex, SQARNMaoGuSheZhi* record) {
    if (floorIndex.empty() || !record || record->Name.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    // The record's Name serves as the inner key, which is why it must not be empty. A body type
    // already present on the floor keeps its old record, and the result is false.
    return FindOrCreate(*m_records, floorIndex).try_emplace(record->Name, record).second;
}

MaoGuByBodyType* CQARNHandleMaoGuSheZhiValue::GetMaoGuSetOfBody(const std::wstring& floorIndex) const {
    if (floorIndex.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    // Returns the floor's stored map, not a copy, or null for an unknown floor.
    return Find(*m_records, floorIndex);
}

SQARNMaoGuSheZhi* CQARNHandleMaoGuSheZhiValue::GetMapGuSheZhiPtrByFloorIndexAndBodyType(
    const std::wstring& floorIndex, const std::wstring& bodyType) const {
    if (floorIndex.empty() || bodyType.empty()) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    // Only empty keys are logged; a pair of keys that is merely unknown gives null without a log
    // entry.
    return FindRecord(floorIndex, bodyType);
}

bool CQARNHandleMaoGuSheZhiValue::RemoveConcreteMaoGuSheZhi(const std::wstring& floorIndex,
                                                            const std::wstring& bodyType) {
    if (floorIndex.empty() || bodyType.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    return RemoveBelow(*m_records, floorIndex, bodyType);
}

bool CQARNHandleMaoGuSheZhiValue::RemoveMaoGuSheZhiOfAnFloor(const std::wstring& floorIndex) {
    if (floorIndex.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_records, floorIndex);
}

void CQARNHandleMaoGuSheZhiValue::ClearMaoGuSheZhi() {
    // The records and the keyed values are emptied together, while m_valuePairs and m_attr keep
    // their contents.
    m_records.Clear();
    m_keyedValues.Clear();
}

bool CQARNHandleMaoGuSheZhiValue::AddKeyedValue(int key, const std::wstring& first, const std::wstring& second) {
    // The first text stored for a key wins: adding 3, a, x and then 3, a, y leaves x under a, and
    // both calls return true.
    FindOrCreate(*m_keyedValues, key).try_emplace(first, second);
    return true;
}

bool CQARNHandleMaoGuSheZhiValue::AddValuePair(const std::wstring& first, const std::wstring& second) {
    // Repeated pairs are kept, in the order in which they were added.
    m_valuePairs.emplace_back(first, second);
    return true;
}

SQARNMaoGuSheZhi* CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiValue(const std::wstring& floorIndex,
                                                                   const std::wstring& bodyType, bool create) {
    if (floorIndex.empty() || bodyType.empty()) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    // Searching first leaves existing records as they are, including their Name. The map of the
    // floor is made only when a record is about to go into it.
    SQARNMaoGuSheZhi* record = FindRecord(floorIndex, bodyType);
    if (!record && create) {
        record = &FindOrCreate(FindOrCreate(*m_records, floorIndex), bodyType);
        // Keeps Name equal to the inner key, the same rule that SetMaoGuSheZhi follows when it
        // files a finished record.
        record->Name = bodyType;
    }
    return record;
}

// A silent lookup that neither logs nor creates. Its callers have already refused empty keys.
SQARNMaoGuSheZhi* CQARNHandleMaoGuSheZhiValue::FindRecord(const std::wstring& floorIndex,
                                                          const std::wstring& bodyType) const {
    return Find(OrEmpty(Find(*m_records, floorIndex)), bodyType);
}

}  // namespace QARN::CalculationResource
