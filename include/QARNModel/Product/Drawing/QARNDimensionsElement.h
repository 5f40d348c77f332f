#pragma once

#include <string>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Drawing/QARNGeometryElement.h>
#include <QARNModel/Product/Drawing/QARNTextElement.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>

namespace QARN::Product {

/// A dimension in the plan drawing: its points, its curves and its text.
class QARN_API CQARNDimensionsElement : public CQARNGeometryElement, public Serializable<CQARNDimensionsElement> {
public:
    static constexpr EQARNComponentType kType = EQARNComponentType::DimensionsElement;

    /// Without an identifier the element has the type `None`.
    CQARNDimensionsElement() = default;
    explicit CQARNDimensionsElement(const std::wstring& id) : CQARNGeometryElement(kType, id) {}

    /// Null when `element` is of another class.
    static CQARNDimensionsElement* cast(CQARNElement* element) {
        return dynamic_cast<CQARNDimensionsElement*>(element);
    }
    static const CQARNDimensionsElement* cast(const CQARNElement* element) {
        return dynamic_cast<const CQARNDimensionsElement*>(element);
    }

    using Serializable<CQARNDimensionsElement>::loaddata;
    using Serializable<CQARNDimensionsElement>::savedata;
    using Serializable<CQARNDimensionsElement>::serialize_in;
    using Serializable<CQARNDimensionsElement>::serialize_out;

    CQARNGeometryElement* Clone() const override;
    void CopyFrom(const CQARNGeometryElement* source) override;

    /// The list setters take the new entries and free those of the old ones that are not among them.
    virtual void SetDimensionPoint(const std::vector<CQARNPosition*>& points);
    virtual const std::vector<CQARNPosition*>& GetDimensionPoint() const { return *m_points; }
    virtual void SetDimensionCurve(const std::vector<CQARNCurve*>& curves);
    virtual const std::vector<CQARNCurve*>& GetDimensionCurve() const { return *m_curves; }

    /// Takes `text`. The one held is not freed: it passes back to the caller.
    virtual void SetDimensionText(CQARNTextElement* text);
    virtual CQARNTextElement* GetDimensionText() const { return m_text.get(); }

    /// Each frees its whole list.
    virtual void RemoveDimensionPoint() { m_points.Clear(); }
    virtual void RemoveDimensionCurve() { m_curves.Clear(); }

protected:
    ~CQARNDimensionsElement() override = default;

private:
    friend struct ByteFormat;

    Owning<std::vector<CQARNPosition*>> m_points;
    Owning<std::vector<CQARNCurve*>> m_curves;
    Owned<CQARNTextElement> m_text;
};

}  // namespace QARN::Product
