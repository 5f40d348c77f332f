/*
 * Holds the plain data of a component group behind its interface. Apart from the flag, the getters
 * return references to the members, so callers can change the group in place without a setter.
 */
#pragma once

#include <QARNModel/Resource/Group/IQARNComponentGroup.h>

namespace QARN::ComponentGroup {

class CQARNComponentGroup final : public IQARNComponentGroup {
public:
    std::wstring& GetGroupID() override { return m_id; }
    void SetGroupID(const std::wstring& id) override { m_id = id; }
    std::wstring& GetGroupName() override { return m_name; }
    void SetGroupName(const std::wstring& name) override { m_name = name; }
    std::wstring& GetText3() override { return m_text3; }
    void SetText3(const std::wstring& text) override { m_text3 = text; }
    // Returned by copy, so the flag changes only through SetGroupFlag.
    bool GetGroupFlag() const override { return m_flag; }
    void SetGroupFlag(bool flag) override { m_flag = flag; }
    CQARNPosition& GetGroupPosition() override { return m_position; }
    void SetGroupPosition(const CQARNPosition& position) override { m_position = position; }
    bool AddComponentID(const std::wstring& id) override;
    // Writing through this list bypasses AddComponentID and its handling of empty and repeated
    // identifiers.
    std::vector<std::wstring>& GetComponentIDs() override { return m_componentIDs; }
    std::wstring& GetTemplateID() override { return m_templateID; }
    void SetTemplateID(const std::wstring& id) override { m_templateID = id; }

private:
    std::wstring m_id;
    std::wstring m_name;
    std::wstring m_text3;
    bool m_flag = true;
    CQARNPosition m_position;
    // Identifiers, not pointers, so the group owns no component objects.
    std::vector<std::wstring> m_componentIDs;
    std::wstring m_templateID;
};

}  // namespace QARN::ComponentGroup
