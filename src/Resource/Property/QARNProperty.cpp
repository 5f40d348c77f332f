/*
 * Implements the property kinds, from single values and lists of texts to complex properties that
 * hold others and so form a tree. Each constructor passes its own kind to the base, which keeps
 * the stored kind in step with the class. The text lists share AddText and RemoveText, and the
 * tree operations share SubPropertiesOf as their way from a node to its children.
 */
#include <QARNModel/Resource/Property/QARNProperty.h>

#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Tree.h"

namespace QARN::PropertyResource {
namespace {

// An empty text never gets into a list this way; a duplicate is left to AppendUnique to judge.
bool AddText(std::vector<std::wstring>& texts, const std::wstring& text) {
    return !text.empty() && AppendUnique(texts, text);
}

bool RemoveText(std::vector<std::wstring>& texts, const std::wstring& text) {
    return !text.empty() && EraseFirst(texts, text);
}

// Null marks a property that can't have children. Otherwise the result is the live list and not a
// copy, so the tree helpers work on the node itself.
std::vector<CQARNProperty*>* SubPropertiesOf(CQARNProperty& property) {
    auto* const complex = dynamic_cast<CQARNComplexProperty*>(&property);
    return complex ? &complex->GetSubProperties() : nullptr;
}

}  // namespace

// The property must come from new, as those made by CQARNPropertyFactory do.
void CQARNProperty::FreeMyself() {
    delete this;
}

CQARNProperty::CQARNProperty(const std::wstring& name, EQARNPropertyType kind) : m_name(name), m_kind(kind) {}

CQARNPropertySingleValue::CQARNPropertySingleValue(const std::wstring& name)
    : CQARNProperty(name, EQARNPropertyType::SingleValue) {}

// Value and tag are replaced together, so a caller who changes one has to pass the other again.
void CQARNPropertySingleValue::SetValue(const std::wstring& value, std::uint32_t tag) {
    m_value = value;
    m_tag = tag;
}

CQARNPropertyTableValue::CQARNPropertyTableValue(const std::wstring& name)
    : CQARNProperty(name, EQARNPropertyType::TableValue) {}

// Columns A and B are separate lists: adding here doesn't touch B, and nothing keeps their lengths
// equal.
bool CQARNPropertyTableValue::AddValueA(const std::wstring& value) {
    return AddText(m_valuesA, value);
}

bool CQARNPropertyTableValue::AddValueB(const std::wstring& value) {
    return AddText(m_valuesB, value);
}

bool CQARNPropertyTableValue::RemoveValueA(const std::wstring& value) {
    return RemoveText(m_valuesA, value);
}

bool CQARNPropertyTableValue::RemoveValueB(const std::wstring& value) {
    return RemoveText(m_valuesB, value);
}

CQARNPropertyReferenceValue::CQARNPropertyReferenceValue(const std::wstring& name)
    : CQARNProperty(name, EQARNPropertyType::ReferenceValue) {}

CQARNPropertyListValue::CQARNPropertyListValue(const std::wstring& name)
    : CQARNProperty(name, EQARNPropertyType::ListValue) {}

bool CQARNPropertyListValue::AddValue(const std::wstring& value) {
    return AddText(m_values, value);
}

bool CQARNPropertyListValue::RemoveValue(const std::wstring& value) {
    return RemoveText(m_values, value);
}

CQARNPropertyBoundedValue::CQARNPropertyBoundedValue(const std::wstring& name)
    : CQARNProperty(name, EQARNPropertyType::BoundedValue) {}

CQARNPropertyEnumeratoredValue::CQARNPropertyEnumeratoredValue(const std::wstring& name)
    : CQARNProperty(name, EQARNPropertyType::EnumeratedValue) {}

bool CQARNPropertyEnumeratoredValue::AddValue(const std::wstring& value) {
    return AddText(m_values, value);
}

bool CQARNPropertyEnumeratoredValue::RemoveValue(const std::wstring& value) {
    return RemoveText(m_values, value);
}

CQARNComplexProperty::CQARNComplexProperty(const std::wstring& name)
    : CQARNProperty(name, EQARNPropertyType::Complex) {}

CQARNComplexProperty::~CQARNComplexProperty() {
    ClearSubProperties();
}

// The null test has to come before the name is read. A nameless property or a name already used on
// this level is refused, and the tree test guards against linking a property into a loop.
bool CQARNComplexProperty::AddSubProperty(CQARNProperty* property) {
    if (!property || property->GetName().empty() || GetSubProperty(property->GetName()) ||
        IsInTree(this, property, SubPropertiesOf)) {
        // Nothing has been stored, so the property still belongs to the caller.
        return false;
    }
    // From here on the property belongs to this one, which clears its list in the destructor.
    m_subProperties.push_back(property);
    return true;
}

// Looks at direct children only, not deeper levels. An empty name gives null, in line with
// AddSubProperty, which refuses it.
CQARNProperty* CQARNComplexProperty::GetSubProperty(const std::wstring& name) const {
    return name.empty() ? nullptr : Find(m_subProperties, name, &CQARNProperty::GetName);
}

bool CQARNComplexProperty::RemoveSubProperty(const std::wstring& name) {
    return !name.empty() && Remove(m_subProperties, name, &CQARNProperty::GetName);
}

void CQARNComplexProperty::ClearSubProperties() {
    FreeTrees(m_subProperties, SubPropertiesOf);
}

}  // namespace QARN::PropertyResource
