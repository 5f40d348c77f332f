/*
 * Implements what the kinds of property set share: texts, a kind value, a flag and a list of
 * measure items looked up by key. The item methods log and refuse an empty key before they touch
 * the list. CopyTo screens its destination and passes on to CopyContent, which reads one set and
 * writes the other through the interface, so the two may be different implementations.
 */
#include "Resource/QingDanDingE/QARNQingDanDingEShuXing.h"

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::QingDanDingEResource {

CQARNQingDanDingEShuXing::CQARNQingDanDingEShuXing(const std::wstring& id) : m_id(id) {}

// The identifier and the GetAttr value of target are left as they are.
void CQARNQingDanDingEShuXing::CopyContent(const IQARNQingDanDingEShuXing& original, IQARNQingDanDingEShuXing& target) {
    IQARNQingDanDingEShuXing& source = ForReading(original);
    target.SetAttrText1(source.GetAttrText1());
    target.SetAttrText2(source.GetAttrText2());
    target.SetAttrText3(source.GetAttrText3());
    target.SetAttrText4(source.GetAttrText4());
    target.SetAttrText5(source.GetAttrText5());
    target.SetAttrText6(source.GetAttrText6());
    target.SetKindAndPairs(source.GetKindAndPairs());
    // Items are appended to those target already holds. Source and target must differ, because
    // this loop would otherwise append to the vector it walks.
    for (const auto* item : source.GetAccessoryMeasureItems()) {
        if (item) {
            target.AddAccessoryMeasureItem(*item);
        }
    }
    target.SetAttrFlag(source.GetAttrFlag());

    // A source with extra info passes on that alone. Characters and extra text are carried over
    // only without it, and only to a QingDan target.
    if (const auto* info = source.GetExtraInfo()) {
        target.SetExtraInfo(*info);
    } else if (target.GetShuXingType() == EQARNShuXingType::QingDan) {
        for (const auto* character : source.GetCalcuItemCharacters()) {
            target.AddCalcuItemCharacter(character->Text1, character->Key, character->Text3);
        }
        target.SetExtraText(source.GetExtraText());
    }
}

bool CQARNQingDanDingEShuXing::AddAccessoryMeasureItem(const SQARNAccessoryMeasureItem& item) {
    if (item.Key.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    AppendNew(*m_items, item);
    return true;
}

bool CQARNQingDanDingEShuXing::GetAccessoryMeasureItem(const std::wstring& key, SQARNAccessoryMeasureItem& out) const {
    if (key.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return CopyOut(Find(*m_items, key, &SQARNAccessoryMeasureItem::Key), out);
}

bool CQARNQingDanDingEShuXing::RemoveAccessoryMeasureItem(const std::wstring& key) {
    if (key.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    return Remove(*m_items, key, &SQARNAccessoryMeasureItem::Key);
}

void CQARNQingDanDingEShuXing::CopyTo(IQARNQingDanDingEShuXing* destination) const {
    if (destination && destination != this) {
        CopyContent(*this, *destination);
    }
}

}  // namespace QARN::QingDanDingEResource
