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

/// Points, curves and texts that form one thing in the plan drawing.
class QARN_API CQARNTwoDimCombinationElement : public CQARNGeometryElement,
                                               public Serializable<CQARNTwoDimCombinationElement> {
public:
    static constexpr EQARNComponentType kType = EQARNComponentType::TwoDimCombinationElement;

    /// Without an identifier the element has the type `None`.
    CQARNTwoDimCombinationElement() = default;
    explicit CQARNTwoDimCombinationElement(const std::wstring& id) : CQARNGeometryElement(kType, id) {}

    /// Null when `element` is of another class.
    static CQARNTwoDimCombinationElement* cast(CQARNElement* element) {
        return dynamic_cast<CQARNTwoDimCombinationElement*>(element);
    }
    static const CQARNTwoDimCombinationElement* cast(const CQARNElement* element) {
        return dynamic_cast<const CQARNTwoDimCombinationElement*>(element);
    }

    using Serializable<CQARNTwoDimCombinationElement>::loaddata;
    using Serializable<CQARNTwoDimCombinationElement>::savedata;
    using Serializable<CQARNTwoDimCombinationElement>::serialize_in;
    using Serializable<CQARNTwoDimCombinationElement>::serialize_out;

    CQARNGeometryElement* Clone() const override;
    void CopyFrom(const CQARNGeometryElement* source) override;

    /// The list setters take the new entries and free those of the old ones that are not among them.
    void SetPointVec(const std::vector<CQARNPosition*>& points);
    void ClearPointVec() { m_points.Clear(); }
    const std::vector<CQARNPosition*>& GetPointVec() const { return *m_points; }
    void SetCurveVec(const std::vector<CQARNCurve*>& curves);
    void ClearCurveVec() { m_curves.Clear(); }
    const std::vector<CQARNCurve*>& GetCurveVec() const { return *m_curves; }
    void SetTextVec(const std::vector<CQARNTextElement*>& texts);
    void ClearTextVec() { m_texts.Clear(); }
    const std::vector<CQARNTextElement*>& GetTextVec() const { return *m_texts; }

protected:
    ~CQARNTwoDimCombinationElement() override = default;

private:
    friend struct ByteFormat;

    Owning<std::vector<CQARNPosition*>> m_points;
    Owning<std::vector<CQARNCurve*>> m_curves;
    Owning<std::vector<CQARNTextElement*>> m_texts;
};

}  // namespace QARN::Product
