#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Drawing/QARNSerializable.h>
#include <QARNModel/Product/Parameter/IQARNPropertyParmeters.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>

namespace QARN::Product {

/// The base of the 2D drawing elements. An element owns all that it is given, and nothing here logs.
class QARN_API CQARNGeometryElement : public CQARNElement, public Serializable<CQARNGeometryElement> {
public:
    CQARNGeometryElement() : CQARNElement(EQARNComponentType::None, {}) {}
    CQARNGeometryElement(EQARNComponentType type, const std::wstring& id) : CQARNElement(type, id) {}

    virtual IQARNPropertyParmeters* GetPropertyParmetersPtr(bool bCreate);
    virtual CQARNTransf* GetMatrixTransf(bool bCreate);

    /// A new element of the same class under a fresh identifier, filled by `CopyFrom`. The caller owns it.
    /// This base class gives null.
    virtual CQARNGeometryElement* Clone() const { return nullptr; }

    /// Copies all but the identifier. A derived class copies only from a source of its own class that has the class's
    /// own component type, so the clone of an element that was made without an identifier is blank.
    virtual void CopyFrom(const CQARNGeometryElement* source);

protected:
    ~CQARNGeometryElement() override = default;

private:
    friend struct ByteFormat;

    Owned<IQARNPropertyParmeters> m_parameters;
    Owned<CQARNTransf> m_transform;
};

}  // namespace QARN::Product
