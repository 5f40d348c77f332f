#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Drawing/QARNGeometryElement.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>

namespace QARN::Product {

/// A 3D model placed in the plan drawing.
class QARN_API CQARNBlockElement : public CQARNGeometryElement, public Serializable<CQARNBlockElement> {
public:
    static constexpr EQARNComponentType kType = EQARNComponentType::BlockElement;

    /// Without an identifier the element has the type `None`.
    CQARNBlockElement() = default;
    explicit CQARNBlockElement(const std::wstring& id) : CQARNGeometryElement(kType, id) {}

    /// Null when `element` is of another class.
    static CQARNBlockElement* cast(CQARNElement* element) { return dynamic_cast<CQARNBlockElement*>(element); }
    static const CQARNBlockElement* cast(const CQARNElement* element) {
        return dynamic_cast<const CQARNBlockElement*>(element);
    }

    using Serializable<CQARNBlockElement>::loaddata;
    using Serializable<CQARNBlockElement>::savedata;
    using Serializable<CQARNBlockElement>::serialize_in;
    using Serializable<CQARNBlockElement>::serialize_out;

    CQARNGeometryElement* Clone() const override;
    void CopyFrom(const CQARNGeometryElement* source) override;

    /// Takes `model` and frees another one held.
    virtual void SetBlockModel(CQARNGeometryModel* model);
    virtual CQARNGeometryModel* GetBlockModel() const { return m_model.get(); }

protected:
    ~CQARNBlockElement() override = default;

private:
    friend struct ByteFormat;

    Owned<CQARNGeometryModel> m_model;
};

}  // namespace QARN::Product
