#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Drawing/QARNGeometryElement.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>

namespace QARN::Product {

/// A curve in the plan drawing.
class QARN_API CQARNCurveElement : public CQARNGeometryElement, public Serializable<CQARNCurveElement> {
public:
    static constexpr EQARNComponentType kType = EQARNComponentType::CurveElement;

    /// Without an identifier the element has the type `None`.
    CQARNCurveElement() = default;
    explicit CQARNCurveElement(const std::wstring& id) : CQARNGeometryElement(kType, id) {}

    /// Null when `element` is of another class.
    static CQARNCurveElement* cast(CQARNElement* element) { return dynamic_cast<CQARNCurveElement*>(element); }
    static const CQARNCurveElement* cast(const CQARNElement* element) {
        return dynamic_cast<const CQARNCurveElement*>(element);
    }

    using Serializable<CQARNCurveElement>::loaddata;
    using Serializable<CQARNCurveElement>::savedata;
    using Serializable<CQARNCurveElement>::serialize_in;
    using Serializable<CQARNCurveElement>::serialize_out;

    CQARNGeometryElement* Clone() const override;
    void CopyFrom(const CQARNGeometryElement* source) override;

    /// Takes `curve` and frees another one held.
    virtual void SetCurve(CQARNCurve* curve);
    virtual CQARNCurve* GetCurve() const { return m_curve.get(); }

protected:
    ~CQARNCurveElement() override = default;

private:
    friend struct ByteFormat;

    Owned<CQARNCurve> m_curve;
};

}  // namespace QARN::Product
