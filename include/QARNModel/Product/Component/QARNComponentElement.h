#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Component/IQARNRelationOfCompSection.h>
#include <QARNModel/Product/Geometry/QARNGeometryProperty.h>
#include <QARNModel/Product/Parameter/IQARNPrivatePropertyCenter.h>
#include <QARNModel/Product/Parameter/IQARNPropertyParmeters.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>
#include <QARNModel/Resource/Calculation/IQARNCalcuSettingOfComp.h>
#include <QARNModel/Resource/Calculation/IQARNMaoGuDaJieShuXing.h>
#include <QARNModel/Resource/QARNDomainType.h>
#include <QARNModel/Resource/QingDanDingE/IQARNBillQuotaReference.h>
#include <QARNModel/Resource/Reinforcement/IQARNOtherReinforcementProperty.h>
#include <QARNModel/Resource/Reinforcement/QARNReinforcement.h>
#include <QARNModel/Values.h>

namespace QARN::Interface {
class CQARNConcreteCompSection;
}

namespace QARN::Product {

class CQARNComponentElement;

using ComponentMap = std::map<std::wstring, CQARNComponentElement*>;
using RecordList = std::vector<SQARNStringTriple>;

/// What `IntAttr` of a component holds until the host sets it.
inline constexpr int kDefaultIntAttr = 2147483647;

/// A placed part of the building, of any domain, made by `CQARNElementFactory::OnCreateComponent`.
///
/// A component owns its attachments, drawing elements, transforms and sub-components. A getter with a `create` flag
/// makes a missing attachment when the flag is set; a getter of a list gives null until the list is first written.
class QARN_API CQARNComponentElement : public CQARNElement {
public:
    virtual void SetSecondString(const std::wstring& text) { Strings().Second = text; }
    virtual std::wstring& GetSecondString() { return Strings().Second; }
    virtual void SetThirdString(const std::wstring& text) { Strings().Third = text; }
    virtual std::wstring& GetThirdString() { return Strings().Third; }
    virtual void SetFourthString(const std::wstring& text) { Strings().Fourth = text; }
    virtual std::wstring& GetFourthString() { return Strings().Fourth; }
    virtual void SetAttr2(std::uint32_t attr) { m_attr2 = attr; }
    virtual std::uint32_t GetAttr2() const { return m_attr2; }
    virtual EQARNGeometryPropertyType GetGeometryPropertyType() const { return m_geometryKind; }

    /// Another kind frees the geometry property. `None` is ignored.
    virtual void SetGeometryPropertyType(EQARNGeometryPropertyType kind);
    virtual DomainResource::EQARNDomainType GetDomainType() const { return DomainResource::EQARNDomainType::None; }

    /// What only some domains have. The others ignore the setters, and give `None`, false, null or an empty text.
    ///
    /// Only an architecture component gives its type's big category; the others give `None` whatever their type.
    /// `GetQARNBigCompType` and `IQARNConcreteCompSection` go by the type alone, in every domain.
    virtual EQARNBigComponentType GetBigComponentType() const { return EQARNBigComponentType::None; }
    virtual void SetMEPFlag(bool /*flag*/) {}
    virtual bool GetMEPFlag() const { return false; }
    virtual CalculationResource::IQARNCalcuSettingOfComp* GetCalcuSettingOfComp(bool /*create*/) { return nullptr; }
    virtual void ReleaseCalcuSettingOfComp() {}
    virtual CalculationResource::IQARNMaoGuDaJieShuXing* GetMaoGuDaJieShuXing(bool /*create*/) { return nullptr; }
    virtual ReinforcementResource::IQARNOtherReinforcementProperty* GetOtherReinforcementProperty(bool /*create*/) {
        return nullptr;
    }
    virtual ReinforcementResource::CQARNReinforcement* GetReinforcement(bool /*create*/) { return nullptr; }
    virtual QingDanDingEResource::IQARNBillQuotaReference* GetBillQuotaReference(bool /*create*/) { return nullptr; }
    virtual void SetExtraString(const std::wstring& /*text*/) {}
    virtual std::wstring GetExtraString() const { return {}; }

    virtual void SetIntAttr(int attr) { m_intAttr = attr; }
    virtual int GetIntAttr() const { return m_intAttr; }

    /// Takes a drawing element. Null is ignored.
    virtual void AddElement(CQARNElement* element);

    /// Frees the first drawing element with that identifier.
    virtual void RemoveElementByID(const std::wstring& id);

    /// Takes the drawing elements; those held before are not freed. An empty list is ignored.
    virtual void SetElements(const std::vector<CQARNElement*>& elements);
    virtual std::vector<CQARNElement*>* GetElements() { return m_elements.get(); }

    /// The component that this one was last added to. Detaching does not reset it.
    virtual CQARNComponentElement* GetParentComponent() const { return m_parent; }

    /// Takes `child` under its present identifier; a former parent must be told to detach it, before or straight after.
    /// False, and its owner does not change, when it is null, its identifier is in use below this component, or it is
    /// this component or holds it.
    virtual bool AddSubComponent(CQARNComponentElement* child);

    /// A new sub-component of this component's domain, which this component owns. An identifier in use at any depth
    /// below gives that sub-component as it is: it may be of another domain than this component and of another type.
    /// An empty identifier or the type `None` is logged and refused.
    virtual CQARNComponentElement* OnCreateSubComponent(EQARNComponentType type, const std::wstring& id);
    virtual bool IsExistSubComponent(const std::wstring& id) const { return GetSubComponentByID(id) != nullptr; }
    virtual bool HasSubComponents() const { return m_subComponents && !m_subComponents->empty(); }

    /// Looks among the direct sub-components, then below each of them in the order of their identifiers.
    /// An empty identifier is logged and refused.
    virtual CQARNComponentElement* GetSubComponentByID(const std::wstring& id) const;

    /// The direct sub-components.
    virtual const ComponentMap* GetSubComponents() const { return m_subComponents.get(); }

    /// Frees what `GetSubComponentByID` finds, with all below it.
    virtual bool RemoveSubComponentByID(const std::wstring& id);
    virtual void RemoveAllSubComponents();

    /// Empties the sub-components and the drawing elements of this component and of all below it, and frees nothing:
    /// each of them passes to the caller on its own.
    virtual void DetachAllSubComponents();

    /// A new property is of the component's present geometry kind, `None` included.
    virtual CQARNGeometryProperty* GetGeometryProperty(bool create);
    virtual IQARNRelationOfCompSection* GetRelationOfCompSection(bool create);
    virtual void SetAttr(const std::uint32_t& attr) { m_attr = attr; }
    virtual std::uint32_t& GetAttr() { return m_attr; }
    virtual IQARNPropertyParmeters* GetPropertyParmetersPtr(bool create);
    virtual IQARNPrivatePropertyCenter* GetPrivatePropertyCenter(bool create);
    virtual std::wstring& GetFifthString() { return Strings().Fifth; }
    virtual void SetFifthString(const std::wstring& text) { Strings().Fifth = text; }

    /// A new component of the same domain under a fresh identifier, filled by `CopyFrom`. The caller owns it.
    /// Null when this component's type is `None`.
    virtual CQARNComponentElement* Clone() const;

    /// Copies from a component of the same class, which may stand above or below this one; any other is ignored.
    ///
    /// Copied: type, floor, the four strings, `Attr2`, `IntAttr`, geometry, parameters, transforms (if the source has
    /// any), the calculation attachments that the source has, the MEP flag, and the sub-components, which get fresh
    /// identifiers and this component's domain. Emptied: relations and private properties. All else stays.
    virtual void CopyFrom(const CQARNComponentElement* source) = 0;

    /// Stores a copy under `key` and returns it.
    virtual RecordList& SetRecordList(int key, const RecordList& list);
    virtual RecordList* GetRecordList(int key);
    virtual std::map<int, RecordList>* GetRecordMap() { return m_records.get(); }

    /// Takes the transforms; those held before are not freed.
    virtual void SetTransforms(const std::vector<CQARNTransf*>& transforms);
    virtual std::vector<CQARNTransf*>* GetTransforms() { return m_transforms.get(); }

    /// True for an architecture component of the big category `GeometryAndSteel` and for a building-services component
    /// of the type `InstallationComponent`; false for all else, decoration and steel components included.
    virtual bool IsGeometryComponent() const { return false; }

protected:
    CQARNComponentElement(EQARNComponentType type, const std::wstring& id) : CQARNElement(type, id) {}
    ~CQARNComponentElement() override;

    /// Copies what a domain's class adds, between two components of that class. It stands in for a virtual operation,
    /// of which there can be no more than hosts know.
    using DomainCopier = void (*)(const CQARNComponentElement& source, CQARNComponentElement& target);

    /// The work of `CopyFrom`, once the derived class has accepted the source.
    void CopyTree(const CQARNComponentElement& source, DomainCopier copyDomainPart);

private:
    friend class SubComponentIndex;
    friend class Interface::CQARNConcreteCompSection;

    /// Most components keep these empty, so they are made when one is first asked for, and then kept.
    struct StringBlock {
        std::wstring Second;
        std::wstring Third;
        std::wstring Fourth;
        std::wstring Fifth;
    };
    StringBlock& Strings();

    void CopySharedPart(const CQARNComponentElement& source);

    const ComponentMap& SubComponents() const;

    /// The component that holds this one now, or null. Unlike the parent link it never dangles.
    CQARNComponentElement* Holder() const { return m_key ? m_parent : nullptr; }
    bool IsInTreeOf(const CQARNComponentElement& root) const;
    CQARNComponentElement* FindSubComponent(const std::wstring& id) const;

    /// These three keep the holder's map, `m_key` and the index in step.
    CQARNComponentElement* Link(Owned<CQARNComponentElement> child);
    void LeaveIndex();
    void UnlinkAndFree();

    std::uint32_t m_attr = kDefaultAttr;
    std::uint32_t m_attr2 = kDefaultAttr2;
    int m_intAttr = kDefaultIntAttr;
    EQARNGeometryPropertyType m_geometryKind = EQARNGeometryPropertyType::None;

    // Released from the last to the first, after the sub-components.
    Owned<StringBlock> m_strings;
    Owned<std::vector<CQARNElement*>> m_elements;
    Owned<std::vector<CQARNTransf*>> m_transforms;
    Owned<std::map<int, RecordList>> m_records;
    Owned<ComponentMap> m_subComponents;
    Owned<IQARNPrivatePropertyCenter> m_privateProperties;
    Owned<IQARNPropertyParmeters> m_parameters;
    Owned<IQARNRelationOfCompSection> m_relations;
    Owned<CQARNGeometryProperty> m_geometry;

    CQARNComponentElement* m_parent = nullptr;
    const std::wstring* m_key = nullptr;  ///< its key in the parent's map, for as long as the parent holds it
    CQARNComponentElement* m_previousWithKey = nullptr;  ///< of the sub-components stored under the same key
    CQARNComponentElement* m_nextWithKey = nullptr;

    // The mark of the section that stores it as one of its own, and its key there. A section that forgets its
    // components takes a new mark rather than touch them, since the host may have freed some.
    std::uint64_t m_sectionMark = 0;
    const std::wstring* m_sectionKey = nullptr;
};

}  // namespace QARN::Product
