/*
 * Models host-defined properties as a base class with a name, a text and a kind, and one final
 * class for each kind. Code that gets a base pointer reads the kind, casts, and then uses the
 * methods of that class. Values are kept as texts, some with a numeric tag beside them. The
 * complex kind owns further properties, so they can nest into trees.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Values.h>

namespace QARN::PropertyResource {

enum class EQARNPropertyType : std::uint32_t {
    SingleValue = 0,
    TableValue = 1,
    ReferenceValue = 2,
    ListValue = 3,
    BoundedValue = 4,
    EnumeratedValue = 5,
    Complex = 6,
};

/// A named, host-defined property. `GetKind` tells which class to cast it to. No property logs.
///
/// The lists of texts keep their order and hold neither an empty text nor one twice: adding or removing gives false
/// where it changed nothing.
class QARN_API CQARNProperty {
public:
    // Copying is off: a copy through the base would lose the derived values, and a memberwise copy
    // of a complex property would own the same children twice.
    CQARNProperty(const CQARNProperty&) = delete;
    CQARNProperty& operator=(const CQARNProperty&) = delete;

    virtual ~CQARNProperty() = default;
    virtual void FreeMyself();
    virtual const std::wstring& GetName() const { return m_name; }
    virtual void SetPropertyText(const std::wstring& text) { m_text = text; }
    virtual std::wstring& GetPropertyText() { return m_text; }
    virtual EQARNPropertyType GetKind() const { return m_kind; }

protected:
    CQARNProperty(const std::wstring& name, EQARNPropertyType kind);

private:
    // It has no setter. A complex property tells its children apart by this name, so changing it
    // after adding could make two of them equal.
    std::wstring m_name;
    std::wstring m_text;
    EQARNPropertyType m_kind;
};

class QARN_API CQARNPropertySingleValue final : public CQARNProperty {
public:
    explicit CQARNPropertySingleValue(const std::wstring& name);

    // The only way to set the tag. The value alone can also be edited through `GetValue`, which
    // leaves the tag as it was.
    virtual void SetValue(const std::wstring& value, std::uint32_t tag);
    virtual std::wstring& GetValue() { return m_value; }
    virtual std::uint32_t GetValueTag() const { return m_tag; }

private:
    std::wstring m_value;
    std::uint32_t m_tag = kDefaultTag;
};

// The two lists are filled independently. Adding "a", "b", "a" to A leaves two entries, while
// three different texts in B stay three, so equal positions need not belong together.
class QARN_API CQARNPropertyTableValue final : public CQARNProperty {
public:
    explicit CQARNPropertyTableValue(const std::wstring& name);

    virtual bool AddValueA(const std::wstring& value);
    virtual bool AddValueB(const std::wstring& value);
    virtual std::vector<std::wstring>& GetValuesA() { return m_valuesA; }
    virtual std::vector<std::wstring>& GetValuesB() { return m_valuesB; }
    virtual bool RemoveValueA(const std::wstring& value);
    virtual void ClearValuesA() { m_valuesA.clear(); }
    virtual bool RemoveValueB(const std::wstring& value);
    virtual void ClearValuesB() { m_valuesB.clear(); }
    virtual void SetTagA(std::uint32_t tag) { m_tagA = tag; }
    virtual void SetTagB(std::uint32_t tag) { m_tagB = tag; }
    virtual std::uint32_t GetTagA() const { return m_tagA; }
    virtual std::uint32_t GetTagB() const { return m_tagB; }

private:
    std::vector<std::wstring> m_valuesA;
    std::uint32_t m_tagA = kDefaultTag;
    std::vector<std::wstring> m_valuesB;
    std::uint32_t m_tagB = kDefaultTag;
};

// Adds no value of its own, so only the name and the property text can carry what it refers to.
class QARN_API CQARNPropertyReferenceValue final : public CQARNProperty {
public:
    explicit CQARNPropertyReferenceValue(const std::wstring& name);
};

class QARN_API CQARNPropertyListValue final : public CQARNProperty {
public:
    explicit CQARNPropertyListValue(const std::wstring& name);

    virtual bool AddValue(const std::wstring& value);
    // Edits through this reference skip the checks of `AddValue`, so the caller must keep empty
    // and repeated texts out.
    virtual std::vector<std::wstring>& GetValues() { return m_values; }
    virtual bool RemoveValue(const std::wstring& value);
    virtual void ClearValues() { m_values.clear(); }
    virtual void SetTag(std::uint32_t tag) { m_tag = tag; }
    virtual std::uint32_t GetTag() const { return m_tag; }

private:
    std::vector<std::wstring> m_values;
    std::uint32_t m_tag = kDefaultTag;
};

// Both bounds are free texts that share one tag. The setters do not compare them: "10" as bound 1
// and "2" as bound 2 stay as given.
class QARN_API CQARNPropertyBoundedValue final : public CQARNProperty {
public:
    explicit CQARNPropertyBoundedValue(const std::wstring& name);

    virtual void SetBound1(const std::wstring& bound) { m_bound1 = bound; }
    virtual void SetBound2(const std::wstring& bound) { m_bound2 = bound; }
    virtual void SetBoundTag(std::uint32_t tag) { m_tag = tag; }
    virtual std::wstring& GetBound1() { return m_bound1; }
    virtual std::wstring& GetBound2() { return m_bound2; }
    virtual std::uint32_t GetBoundTag() const { return m_tag; }

private:
    std::wstring m_bound1;
    std::wstring m_bound2;
    std::uint32_t m_tag = kDefaultTag;
};

class QARN_API CQARNPropertyEnumeratoredValue final : public CQARNProperty {
public:
    explicit CQARNPropertyEnumeratoredValue(const std::wstring& name);

    virtual bool AddValue(const std::wstring& value);
    virtual std::vector<std::wstring>& GetValues() { return m_values; }
    virtual bool RemoveValue(const std::wstring& value);
    virtual void ClearValues() { m_values.clear(); }

private:
    std::vector<std::wstring> m_values;
};

/// A property that owns other properties, each under a name of its own.
class QARN_API CQARNComplexProperty final : public CQARNProperty {
public:
    explicit CQARNComplexProperty(const std::wstring& name);
    // Destroying a vector of plain pointers frees none of the objects, so the owned children need
    // this destructor.
    ~CQARNComplexProperty() override;

    /// Takes `property`. False, and its owner does not change, when it is null, its name is empty or taken, or it is
    /// this property or holds it.
    virtual bool AddSubProperty(CQARNProperty* property);
    virtual CQARNProperty* GetSubProperty(const std::wstring& name) const;
    // Erasing a pointer here does not delete its property, and inserting one skips the checks of
    // `AddSubProperty`.
    virtual std::vector<CQARNProperty*>& GetSubProperties() { return m_subProperties; }
    virtual bool RemoveSubProperty(const std::wstring& name);
    virtual void ClearSubProperties();

private:
    // Ownership must stay a tree. If A holds B, adding A to B would make each own the other, which
    // is why `AddSubProperty` refuses it.
    std::vector<CQARNProperty*> m_subProperties;
};

}  // namespace QARN::PropertyResource
