/*
 * Keeps user-defined properties under unique, non-negative indexes. The index methods log and
 * refuse a negative index, and AddUserDefinedProperty relies on the lookup to spot one already
 * taken. An index is a key and not a position, so 0 and 7 can be the only two in the list.
 */
#include "Resource/Reinforcement/QARNOtherReinforcementProperty.h"

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::ReinforcementResource {

bool CQARNOtherReinforcementProperty::AddUserDefinedProperty(int index, const std::wstring& text1,
                                                             const std::wstring& text2, const std::wstring& text3) {
    // Must precede the lookup, whose null for a negative index would otherwise read as a free one.
    if (index < 0) {
        LogRefusal(Refusal::InvalidIndex);
        return false;
    }
    if (GetUserDefinedPropertyByIndex(index)) {
        return false;
    }
    AppendNew(*m_properties, SQARNUserDefinedProperty{index, text1, text2, text3});
    return true;
}

SQARNUserDefinedProperty* CQARNOtherReinforcementProperty::GetUserDefinedPropertyByIndex(int index) const {
    if (index < 0) {
        LogRefusal(Refusal::InvalidIndex);
        return nullptr;
    }
    return Find(*m_properties, index, &SQARNUserDefinedProperty::Index);
}

bool CQARNOtherReinforcementProperty::RemoveUserDefinedPropertyByIndex(int index) {
    if (index < 0) {
        LogRefusal(Refusal::InvalidIndex);
        return false;
    }
    return Remove(*m_properties, index, &SQARNUserDefinedProperty::Index);
}

// A null source empties the list, and copying from itself changes nothing. The attribute value is
// not copied.
void CQARNOtherReinforcementProperty::CopyFrom(const IQARNOtherReinforcementProperty* other) {
    if (!other) {
        m_properties.Clear();
    } else if (other != this) {
        AssignCopies(*m_properties, ForReading(*other).GetUserDefinedProperties());
    }
}

}  // namespace QARN::ReinforcementResource
