/*
 * Maintains a tree of components, each of which keeps its children in a map by identifier. Link is
 * the one way in: it enters the child in the map, sets its parent and adds it to
 * SubComponentIndex, through which searches reach below the direct children. While a component is
 * linked, m_key points at the key inside its map entry, so LeaveIndex has to run before that entry
 * is erased. Copying builds the new children completely before the old ones are freed.
 */
#include <typeinfo>
#include <utility>

#include <QARNModel/Product/Component/QARNComponentElement.h>
#include <QARNModel/Product/QARNElementFactory.h>

#include "Product/Component/QARNRelationOfCompSection.h"
#include "Product/Component/SubComponentIndex.h"
#include "Product/Parameter/QARNPrivatePropertyCenter.h"
#include "Product/Parameter/QARNPropertyParameters.h"
#include "QARNModel/Identifiers.h"
#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::Product {

// A new kind discards the present property, so that GetGeometryProperty can build one of the new
// kind. None and the kind already set change nothing, so repeating a call loses no data.
void CQARNComponentElement::SetGeometryPropertyType(EQARNGeometryPropertyType kind) {
    if (kind != EQARNGeometryPropertyType::None && kind != m_geometryKind) {
        m_geometry.reset();
        m_geometryKind = kind;
    }
}

void CQARNComponentElement::AddElement(CQARNElement* element) {
    if (element) {
        GetOrCreate(m_elements, true)->push_back(element);
    }
}

void CQARNComponentElement::RemoveElementByID(const std::wstring& id) {
    if (m_elements) {
        Remove(*m_elements, id, &CQARNElement::GetElementID);
    }
}

// An empty list is ignored, so this cannot be used to clear the elements.
void CQARNComponentElement::SetElements(const std::vector<CQARNElement*>& elements) {
    if (!elements.empty()) {
        *GetOrCreate(m_elements, true) = elements;
    }
}

// Refuses this component itself and any component above it, since linking either would close a
// cycle, and an identifier that is already taken at any depth below.
bool CQARNComponentElement::AddSubComponent(CQARNComponentElement* child) {
    if (!child || IsInTreeOf(*child)) {
        return false;
    }
    const std::wstring& id = child->GetElementID();
    // No search finds the empty identifier, so only the map itself can have it taken.
    if (id.empty() ? SubComponents().contains(id) : FindSubComponent(id) != nullptr) {
        return false;
    }
    // Ownership is taken only after the checks, so a refused child is not freed and stays with the
    // caller.
    Link(Owned<CQARNComponentElement>(child));
    return true;
}

CQARNComponentElement* CQARNComponentElement::OnCreateSubComponent(EQARNComponentType type, const std::wstring& id) {
    if (type == EQARNComponentType::None || id.empty()) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    // The match may lie at any depth and have another type than the one asked for.
    if (CQARNComponentElement* const existing = FindSubComponent(id)) {
        return existing;
    }
    Owned<CQARNComponentElement> child(CQARNElementFactory::OnCreateComponent(id, GetDomainType(), type));
    return child ? Link(std::move(child)) : nullptr;
}

CQARNComponentElement* CQARNComponentElement::GetSubComponentByID(const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return FindSubComponent(id);
}

bool CQARNComponentElement::RemoveSubComponentByID(const std::wstring& id) {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return false;
    }
    // The match may be deeper than a direct child; it is then unlinked from its own parent, not
    // from this component.
    CQARNComponentElement* const found = FindSubComponent(id);
    if (!found) {
        return false;
    }
    found->UnlinkAndFree();
    return true;
}

// With a child A that holds B, the loop unlinks and enters A, then B, frees B, climbs to A, frees
// it, and ends back here once the map is empty.
void CQARNComponentElement::RemoveAllSubComponents() {
    // Each after all below it, without recursion, since the host decides how deep the tree is, and without allocating,
    // since a destructor runs this: the parent links lead back up.
    for (CQARNComponentElement* component = this; component != this || HasSubComponents();) {
        if (!component->HasSubComponents()) {
            // The climb to the parent comes first, because m_parent is gone once the component is
            // freed.
            std::exchange(component, component->m_parent)->FreeMyself();
            continue;
        }
        const auto first = component->m_subComponents->begin();
        CQARNComponentElement* const child = first->second;
        const bool held = child->m_key == &first->first;  // else the host has already added it to its next parent
        if (held) {
            // This clears m_key but leaves m_parent, which the climb still needs.
            child->LeaveIndex();
        }
        component->m_subComponents->erase(first);
        // Only a held child is entered and later freed; the other lives on under its next parent.
        if (held) {
            component = child;
        }
    }
}

// Takes the whole tree apart but frees no component, so afterwards they are no longer released
// through their parents. A list of pending components replaces recursion, so the depth of the tree
// does not use up the stack.
void CQARNComponentElement::DetachAllSubComponents() {
    for (std::vector<CQARNComponentElement*> pending{this}; !pending.empty();) {
        CQARNComponentElement& component = *pending.back();
        pending.pop_back();
        for (const auto& [key, child] : component.SubComponents()) {
            if (child->m_key == &key) {  // else the host has already added it to its next parent
                child->LeaveIndex();
            }
            pending.push_back(child);
        }
        // The map can go only now, since the keys that the children pointed at live in its
        // entries.
        if (component.m_subComponents) {
            component.m_subComponents->clear();
        }
        if (component.m_elements) {
            component.m_elements->clear();
        }
    }
}

CQARNGeometryProperty* CQARNComponentElement::GetGeometryProperty(bool create) {
    return GetOrCreate(m_geometry, create, m_geometryKind);
}

IQARNRelationOfCompSection* CQARNComponentElement::GetRelationOfCompSection(bool create) {
    return GetOrCreate<CQARNRelationOfCompSection>(m_relations, create);
}

IQARNPropertyParmeters* CQARNComponentElement::GetPropertyParmetersPtr(bool create) {
    return GetOrCreate<CQARNPropertyParameters>(m_parameters, create);
}

IQARNPrivatePropertyCenter* CQARNComponentElement::GetPrivatePropertyCenter(bool create) {
    return GetOrCreate<CQARNPrivatePropertyCenter>(m_privateProperties, create);
}

// The clone gets a new identifier and is linked to no parent, so it belongs to the caller. Null if
// the factory makes nothing.
CQARNComponentElement* CQARNComponentElement::Clone() const {
    CQARNComponentElement* const clone =
        CQARNElementFactory::OnCreateComponent(CreateGUIDString(), GetDomainType(), GetElementType());
    if (clone) {
        clone->CopyFrom(this);
    }
    return clone;
}

// Replaces a list already stored under the key. The reference is to the stored copy, not to the
// argument.
RecordList& CQARNComponentElement::SetRecordList(int key, const RecordList& list) {
    return GetOrCreate(m_records, true)->insert_or_assign(key, list).first->second;
}

RecordList* CQARNComponentElement::GetRecordList(int key) {
    return m_records ? Find(*m_records, key) : nullptr;
}

void CQARNComponentElement::SetTransforms(const std::vector<CQARNTransf*>& transforms) {
    *GetOrCreate(m_transforms, true) = transforms;
}

// The children are freed while the map still exists. Derived parts are already destroyed here, so
// the call names this class's own version.
CQARNComponentElement::~CQARNComponentElement() {
    CQARNComponentElement::RemoveAllSubComponents();
}

// Replaces the content and the children of this component with copies from the source. This
// component keeps its own identifier, and the copied children get new ones.
void CQARNComponentElement::CopyTree(const CQARNComponentElement& source, DomainCopier copyDomainPart) {
    if (&source == this) {
        return;
    }
    const auto copyOne = [&](const CQARNComponentElement& original, CQARNComponentElement& copy) {
        copy.CopySharedPart(original);
        // The domain copiers may use static_cast, so both sides must have exactly this component's
        // type. Other pairs get the shared part only.
        if (typeid(original) == typeid(*this) && typeid(copy) == typeid(*this)) {
            copyDomainPart(original, copy);
        }
    };

    // The source may hold this component or be held by it, so all of it is read before this tree changes.
    std::vector<Owned<CQARNComponentElement>> children;
    // Each pair is a source component and the copy whose children are still to be made. If the
    // source holds A and A holds B, the first pair makes the copy of A, and the pair queued for A
    // then links the copy of B below it.
    std::vector<std::pair<const CQARNComponentElement*, CQARNComponentElement*>> pending{{&source, this}};
    while (!pending.empty()) {
        const auto [original, copy] = pending.back();
        pending.pop_back();
        for (const auto& [id, originalChild] : original->SubComponents()) {
            Owned<CQARNComponentElement> child(CQARNElementFactory::OnCreateComponent(
                CreateGUIDString(), GetDomainType(), original->GetElementType()));
            // A child that the factory does not make is skipped together with everything below it.
            if (!child) {
                continue;
            }
            copyOne(*originalChild, *child);
            pending.emplace_back(originalChild, child.get());
            // Direct children wait outside the tree, since this component's map may itself be part
            // of the source being read. Deeper ones can be linked at once, as their parents are
            // new copies.
            if (copy == this) {
                children.push_back(std::move(child));
            } else {
                copy->Link(std::move(child));
            }
        }
    }
    // This still reads the source, which the removal below would free if it lies under this
    // component.
    copyOne(source, *this);

    RemoveAllSubComponents();
    for (auto& child : children) {
        Link(std::move(child));
    }
}

// Leaves the identifier, the sub-components, the elements and the record lists of this component
// alone.
void CQARNComponentElement::CopySharedPart(const CQARNComponentElement& source) {
    SetElementType(source.GetElementType());
    SetFloorID(source.GetFloorID());
    if (source.m_strings) {
        Strings() = *source.m_strings;
    } else if (m_strings) {
        *m_strings = {};  // kept, since the host may hold references to the strings
    }
    m_attr2 = source.m_attr2;
    m_intAttr = source.m_intAttr;
    m_geometryKind = source.m_geometryKind;
    m_geometry = CopyOf(source.m_geometry.get());
    // Relations are dropped, not copied; GetRelationOfCompSection makes new ones on request.
    m_relations.reset();
    AssignParameters(m_parameters, source.m_parameters.get());
    if (m_privateProperties) {
        m_privateProperties->ReleaseAllProperties();
    }
    if (source.m_transforms && !source.m_transforms->empty()) {
        AssignCopies(*GetOrCreate(m_transforms, true), *source.m_transforms);
    }
}

CQARNComponentElement::StringBlock& CQARNComponentElement::Strings() {
    return *GetOrCreate(m_strings, true);
}

const ComponentMap& CQARNComponentElement::SubComponents() const {
    return OrEmpty(m_subComponents.get());
}

// True for the root itself as well. Climbs from this component through its holders, so the cost
// grows with its depth and not with the size of the root's tree.
bool CQARNComponentElement::IsInTreeOf(const CQARNComponentElement& root) const {
    if (!root.HasSubComponents()) {
        return this == &root;  // spares the climb when a deep tree is built leaf by leaf
    }
    const CQARNComponentElement* component = this;
    while (component && component != &root) {
        component = component->Holder();
    }
    return component != nullptr;
}

// A direct child wins over a deeper component with the same identifier. Such duplicates can exist,
// because AddSubComponent checks the child's own identifier but not those below it.
CQARNComponentElement* CQARNComponentElement::FindSubComponent(const std::wstring& id) const {
    if (CQARNComponentElement* const child = Find(SubComponents(), id)) {
        return child;
    }
    return SubComponentIndex::FindBelow(SubComponents(), id, [this](const CQARNComponentElement& component) {
        return component.Holder() == this ? component.m_key : nullptr;
    });
}

// The identifier must not be in the map yet: emplace replaces nothing, and m_key would then point
// into another child's entry. A child still linked elsewhere leaves the index first, before its
// key is overwritten.
CQARNComponentElement* CQARNComponentElement::Link(Owned<CQARNComponentElement> child) {
    child->LeaveIndex();
    SubComponentIndex::MakeRoom();
    // The address of the key also proves membership: the removal loops compare it with the entry
    // they are at to see whether that entry still holds the child.
    child->m_key = &GetOrCreate(m_subComponents, true)->emplace(child->GetElementID(), child.get()).first->first;
    child->m_parent = this;
    SubComponentIndex::Add(*child);
    return child.release();
}

// A null key marks a component that is not linked, so a second call does nothing.
void CQARNComponentElement::LeaveIndex() {
    if (m_key) {
        SubComponentIndex::Erase(*this);
        m_key = nullptr;
    }
}

// Needs a linked component, since m_parent and m_key are used unchecked. The entry is looked up
// before LeaveIndex clears the key, and erased before the component is freed, so the map is not
// left with a dangling pointer.
void CQARNComponentElement::UnlinkAndFree() {
    ComponentMap& siblings = *m_parent->m_subComponents;
    const auto entry = siblings.find(*m_key);
    LeaveIndex();
    siblings.erase(entry);
    FreeMyself();
}

}  // namespace QARN::Product
