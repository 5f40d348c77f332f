#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Product/Drawing/QARNGeometryElement.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>

namespace QARN::Product {

/// A text in the plan drawing.
class QARN_API CQARNTextElement : public CQARNGeometryElement, public Serializable<CQARNTextElement> {
public:
    static constexpr EQARNComponentType kType = EQARNComponentType::TextElement;

    /// Without an identifier the element has the type `None`.
    CQARNTextElement() = default;
    explicit CQARNTextElement(const std::wstring& id) : CQARNGeometryElement(kType, id) {}

    /// Null when `element` is of another class.
    static CQARNTextElement* cast(CQARNElement* element) { return dynamic_cast<CQARNTextElement*>(element); }
    static const CQARNTextElement* cast(const CQARNElement* element) {
        return dynamic_cast<const CQARNTextElement*>(element);
    }

    using Serializable<CQARNTextElement>::loaddata;
    using Serializable<CQARNTextElement>::savedata;
    using Serializable<CQARNTextElement>::serialize_in;
    using Serializable<CQARNTextElement>::serialize_out;

    CQARNGeometryElement* Clone() const override;
    void CopyFrom(const CQARNGeometryElement* source) override;

    virtual void SetInsertPoint(const CQARNPosition& point) { m_insertPoint = point; }
    virtual CQARNPosition GetInsertPoint() const { return m_insertPoint; }
    virtual void SetContent(const std::wstring& content) { m_content = content; }
    virtual std::wstring GetContent() const { return m_content; }
    virtual void SetHeight(double height) { m_height = height; }
    virtual double GetHeight() const { return m_height; }

protected:
    ~CQARNTextElement() override = default;

private:
    friend struct ByteFormat;

    CQARNPosition m_insertPoint;
    std::wstring m_content;
    double m_height = 0;
};

}  // namespace QARN::Product
