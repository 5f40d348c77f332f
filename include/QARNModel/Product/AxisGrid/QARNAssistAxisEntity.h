#pragma once

#include <string>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>

namespace QARN::Product {

/// The drawn geometry of one auxiliary axis. It owns its curve, points and references.
class QARN_API IQARNAssistAxisEntity {
public:
    virtual ~IQARNAssistAxisEntity() = default;
    virtual void SetName(const std::wstring& name, bool flag) = 0;
    virtual std::wstring& GetName() = 0;
    virtual bool GetNameFlag() const = 0;
    virtual void SetText1(const std::wstring& text) = 0;
    virtual std::wstring& GetText1() = 0;

    /// Takes `curve` and frees another one held. Null is ignored.
    virtual void SetCurve(CQARNGeometryObject* curve) = 0;
    virtual CQARNGeometryObject* GetCurve() const = 0;
    virtual void AddPoint(double x, double y, double z) = 0;
    virtual std::vector<CQARNPosition*>& GetPoints() = 0;

    /// Takes `object`. Each pointer is listed once, null included.
    virtual void AddReference(CQARNGeometryObject* object) = 0;
    virtual std::vector<CQARNGeometryObject*>& GetReferences() = 0;
    virtual void SetText2(const std::wstring& text) = 0;
    virtual std::wstring& GetText2() = 0;

    /// This attribute starts at -1.
    virtual void SetIntAttr(int value) = 0;
    virtual int GetIntAttr() const = 0;
};

class QARN_API CQARNAssistAxisEntity final : public IQARNAssistAxisEntity {
public:
    void SetName(const std::wstring& name, bool flag) override;
    std::wstring& GetName() override { return m_name; }
    bool GetNameFlag() const override { return m_nameFlag; }
    void SetText1(const std::wstring& text) override { m_text1 = text; }
    std::wstring& GetText1() override { return m_text1; }
    void SetCurve(CQARNGeometryObject* curve) override;
    CQARNGeometryObject* GetCurve() const override { return m_curve.get(); }
    void AddPoint(double x, double y, double z) override;
    std::vector<CQARNPosition*>& GetPoints() override { return *m_points; }
    void AddReference(CQARNGeometryObject* object) override;
    std::vector<CQARNGeometryObject*>& GetReferences() override { return *m_references; }
    void SetText2(const std::wstring& text) override { m_text2 = text; }
    std::wstring& GetText2() override { return m_text2; }
    void SetIntAttr(int value) override { m_intAttr = value; }
    int GetIntAttr() const override { return m_intAttr; }

private:
    std::wstring m_name;
    bool m_nameFlag = false;
    int m_intAttr = -1;
    std::wstring m_text1;
    std::wstring m_text2;
    Owned<CQARNGeometryObject> m_curve;
    Owning<std::vector<CQARNGeometryObject*>> m_references;
    Owning<std::vector<CQARNPosition*>> m_points;
};

}  // namespace QARN::Product
