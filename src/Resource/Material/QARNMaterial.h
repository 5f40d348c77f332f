/*
 * Represents a named material with its own property table, a list of further tables and an
 * embedded appearance. A further table is obtained from NewPropertyMap, filled by the caller and
 * then handed to AddPropertyMap.
 */
#pragma once

#include <utility>

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Material/IQARNMaterial.h>

#include "Resource/Material/QARNAppearance.h"

namespace QARN::MaterialResource {

class CQARNMaterial final : public IQARNMaterial {
public:
    explicit CQARNMaterial(std::wstring name) : m_name(std::move(name)) {}

    void FreeMyself() override { delete this; }
    std::wstring GetName() const override { return m_name; }
    void SetName(const std::wstring& name) override { m_name = name; }
    // The new table is not yet part of the material and stays with the caller until it is added.
    TextTable* NewPropertyMap() const override { return new TextTable; }
    // Direct access to the table, through which even an empty text can be stored.
    TextTable* GetPropertyMap() override { return &m_properties; }
    void SetProperty(int key, const std::wstring& text) override;
    std::wstring GetProperty(int key) const override;
    void AddPropertyMap(TextTable* map) override;
    std::vector<TextTable*>& GetPropertyMaps() override { return *m_propertyMaps; }
    void ClearPropertyMaps() override { m_propertyMaps.Clear(); }
    // Points to a member, so it must not be freed on its own.
    IQARNAppearance* GetAppearance() override { return &m_appearance; }
    IQARNMaterial* Clone() const override;

private:
    std::wstring m_name;
    TextTable m_properties;
    Owning<std::vector<TextTable*>> m_propertyMaps;
    CQARNAppearance m_appearance;
};

}  // namespace QARN::MaterialResource
