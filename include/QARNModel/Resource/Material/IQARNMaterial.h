#pragma once

#include <string>
#include <vector>

#include <QARNModel/Resource/Material/IQARNAppearance.h>
#include <QARNModel/Values.h>

namespace QARN::MaterialResource {

/// A material: a name, property texts by key, a list of further property maps, and an appearance. It owns them all.
class IQARNMaterial {
public:
    virtual void FreeMyself() = 0;
    virtual std::wstring GetName() const = 0;
    virtual void SetName(const std::wstring& name) = 0;

    /// A new map, which is the caller's until `AddPropertyMap` takes it.
    virtual TextTable* NewPropertyMap() const = 0;

    /// The map that `SetProperty` writes.
    virtual TextTable* GetPropertyMap() = 0;

    /// An empty text is ignored.
    virtual void SetProperty(int key, const std::wstring& text) = 0;

    /// Empty when the key is absent.
    virtual std::wstring GetProperty(int key) const = 0;

    /// Takes `map`. Null is ignored.
    virtual void AddPropertyMap(TextTable* map) = 0;
    virtual std::vector<TextTable*>& GetPropertyMaps() = 0;
    virtual void ClearPropertyMaps() = 0;
    virtual IQARNAppearance* GetAppearance() = 0;

    /// A deep copy WITHOUT a name. The caller owns it.
    virtual IQARNMaterial* Clone() const = 0;
    virtual ~IQARNMaterial() = default;
};

}  // namespace QARN::MaterialResource
