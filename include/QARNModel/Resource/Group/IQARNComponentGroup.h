#pragma once

#include <string>
#include <vector>

#include <QARNModel/Geometry.h>

namespace QARN::ComponentGroup {

/// A set of components, named by their identifiers.
class IQARNComponentGroup {
public:
    virtual ~IQARNComponentGroup() = default;
    virtual std::wstring& GetGroupID() = 0;
    virtual void SetGroupID(const std::wstring& id) = 0;
    virtual std::wstring& GetGroupName() = 0;
    virtual void SetGroupName(const std::wstring& name) = 0;
    virtual std::wstring& GetText3() = 0;
    virtual void SetText3(const std::wstring& text) = 0;

    /// The flag starts true.
    virtual bool GetGroupFlag() const = 0;
    virtual void SetGroupFlag(bool flag) = 0;
    virtual CQARNPosition& GetGroupPosition() = 0;
    virtual void SetGroupPosition(const CQARNPosition& position) = 0;

    /// True when the group lists `id` afterwards, which it does once; false for an empty one.
    virtual bool AddComponentID(const std::wstring& id) = 0;
    virtual std::vector<std::wstring>& GetComponentIDs() = 0;
    virtual std::wstring& GetTemplateID() = 0;
    virtual void SetTemplateID(const std::wstring& id) = 0;
};

}  // namespace QARN::ComponentGroup
