/*
 * Holds an owned list of user-defined properties and an attribute value. The index rules are
 * enforced in AddUserDefinedProperty, not in the list: GetUserDefinedProperties hands out the live
 * vector and GetUserDefinedPropertyByIndex a stored record. FreeMyself deletes the object, which
 * must come from new.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Reinforcement/IQARNOtherReinforcementProperty.h>
#include <QARNModel/Values.h>

namespace QARN::ReinforcementResource {

class CQARNOtherReinforcementProperty final : public IQARNOtherReinforcementProperty {
public:
    void FreeMyself() override { delete this; }
    bool AddUserDefinedProperty(int index, const std::wstring& text1, const std::wstring& text2,
                                const std::wstring& text3) override;
    SQARNUserDefinedProperty* GetUserDefinedPropertyByIndex(int index) const override;
    std::vector<SQARNUserDefinedProperty*>& GetUserDefinedProperties() override { return *m_properties; }
    bool RemoveUserDefinedPropertyByIndex(int index) override;
    void ClearUserDefinedProperties() override { m_properties.Clear(); }
    std::uint32_t& GetAttr() override { return m_attr; }
    void SetAttr(const std::uint32_t& attr) override { m_attr = attr; }
    void CopyFrom(const IQARNOtherReinforcementProperty* other) override;

private:
    Owning<std::vector<SQARNUserDefinedProperty*>> m_properties;
    // Independent of the list: neither ClearUserDefinedProperties nor CopyFrom touches it.
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::ReinforcementResource
