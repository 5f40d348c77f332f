#include "Resource/CalculationRule/QARNHandleMaoGuSheZhiValue.h"

#include <utility>

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::CalculationResource {
namespace {

/// `value` is a copy, because its text may come from one of the rows.
auto SingleLayerValue(SQARNTaggedValue SQARNMaoGuSheZhi::*field, SQARNTaggedValue value) {
    return [field, value = std::move(value)](SQARNMaoGuSheZhi& record) {
        record.MultiProtectedLayer = false;
        record.MultiProtectedLayerRows.clear();
        record.*field = value;
    };
}

}  // namespace

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiCode(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                     std::uint32_t code) {
    return AddMaoGuSheZhiValue(floorIndex, bodyType, [&](SQARNMaoGuSheZhi& record) { record.Code = code; });
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiList(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                     std::uint32_t fieldID, const std::vector<std::wstring>& list) {
    AddConcreteValue add;
    if (fieldID == kMaoGuFirstList) {
        add = [&](SQARNMaoGuSheZhi& record) { record.FirstList = list; };
    } else if (fieldID == kMaoGuSecondList) {
        add = [&](SQARNMaoGuSheZhi& record) { record.SecondList = list; };
    }
    return AddMaoGuSheZhiValue(floorIndex, bodyType, add);
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiExtra(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                      SQARNMaoGuSheZhiExtra* extra) {
    AddConcreteValue add;
    if (FindRecord(floorIndex, bodyType)) {
        add = [&](SQARNMaoGuSheZhi& record) { Replace(record.Extra, extra); };
    }
    return AddMaoGuSheZhiValue(floorIndex, bodyType, add);
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiFirstValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                           const std::wstring& text, std::uint32_t tag) {
    return AddMaoGuSheZhiValue(floorIndex, bodyType, SingleLayerValue(&SQARNMaoGuSheZhi::FirstValue, {text, tag}));
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiSecondValue(const std::wstring& floorIndex,
                                                            const std::wstring& bodyType, const std::wstring& text,
                                                            std::uint32_t tag) {
    return AddMaoGuSheZhiValue(floorIndex, bodyType, SingleLayerValue(&SQARNMaoGuSheZhi::SecondValue, {text, tag}));
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiText(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                     const std::wstring& text) {
    return AddMaoGuSheZhiValue(floorIndex, bodyType, [&](SQARNMaoGuSheZhi& record) { record.Text = text; });
}

bool CQARNHandleMaoGuSheZhiValue::SetMultiProtectedLayerValue(const std::wstring& floorIndex,
                                                              const std::wstring& bodyType,
                                                              const SQARNStringTriple& row) {
    if (floorIndex.empty() || bodyType.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    const bool isNew = !FindRecord(floorIndex, bodyType);
    return AddMaoGuSheZhiValue(floorIndex, bodyType, [&](SQARNMaoGuSheZhi& record) {
        record.MultiProtectedLayer = record.MultiProtectedLayer || isNew;
        record.MultiProtectedLayerRows.push_back(row);
    });
}

bool CQARNHandleMaoGuSheZhiValue::SetMaoGuSheZhi(const std::wstring& floorIndex, SQARNMaoGuSheZhi* record) {
    if (floorIndex.empty() || !record || record->Name.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    return FindOrCreate(*m_records, floorIndex).try_emplace(record->Name, record).second;
}

MaoGuByBodyType* CQARNHandleMaoGuSheZhiValue::GetMaoGuSetOfBody(const std::wstring& floorIndex) const {
    if (floorIndex.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return Find(*m_records, floorIndex);
}

SQARNMaoGuSheZhi* CQARNHandleMaoGuSheZhiValue::GetMapGuSheZhiPtrByFloorIndexAndBodyType(
    const std::wstring& floorIndex, const std::wstring& bodyType) const {
    if (floorIndex.empty() || bodyType.empty()) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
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
    m_records.Clear();
    m_keyedValues.Clear();
}

bool CQARNHandleMaoGuSheZhiValue::AddKeyedValue(int key, const std::wstring& first, const std::wstring& second) {
    FindOrCreate(*m_keyedValues, key).try_emplace(first, second);
    return true;
}

bool CQARNHandleMaoGuSheZhiValue::AddValuePair(const std::wstring& first, const std::wstring& second) {
    m_valuePairs.emplace_back(first, second);
    return true;
}

bool CQARNHandleMaoGuSheZhiValue::AddMaoGuSheZhiValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                                      const AddConcreteValue& add) {
    if (floorIndex.empty() || bodyType.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    if (!add) {
        return false;
    }
    SQARNMaoGuSheZhi* record = FindRecord(floorIndex, bodyType);
    if (!record) {
        record = &FindOrCreate(FindOrCreate(*m_records, floorIndex), bodyType);
        record->Name = bodyType;
    }
    add(*record);
    return true;
}

SQARNMaoGuSheZhi* CQARNHandleMaoGuSheZhiValue::FindRecord(const std::wstring& floorIndex,
                                                          const std::wstring& bodyType) const {
    return Find(OrEmpty(Find(*m_records, floorIndex)), bodyType);
}

}  // namespace QARN::CalculationResource
