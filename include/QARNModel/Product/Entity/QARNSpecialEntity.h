#pragma once

#include <cstdint>
#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Values.h>

namespace QARN::Product {

enum class EQARNSpecialEntityType : std::int32_t {
    Point = 0,
    Curve = 1,
    Surface = 2,
    Solid = 3,
    None = 4,
};

/// A point, curve, surface or solid that belongs to no component. It has only the geometry of its own kind: the other
/// setters change nothing, and the other getters give null or zeros.
class QARN_API IQARNSpecialEntity {
public:
    virtual void FreeMyself() = 0;
    virtual const std::wstring& GetID() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual std::wstring& GetName() = 0;
    virtual const std::wstring& GetSecondID() const = 0;
    virtual EQARNSpecialEntityType GetEntityKind() const = 0;
    virtual int GetEntityType() const = 0;
    virtual void SetPosition(const CQARNPosition& position) = 0;
    virtual void SetPosition(const double* xyz) = 0;
    virtual void SetPosition(double x, double y, double z) = 0;

    /// Without a position this form zeroes only x.
    virtual void GetPosition(CQARNPosition& position) const = 0;
    virtual void GetPosition(double* xyz) const = 0;
    virtual void GetPosition(double& x, double& y, double& z) const = 0;

    /// A setter that gives true takes the object and frees the one held. Null and the one held give false.
    virtual bool SetCurve(CQARNCurve* curve) = 0;
    virtual CQARNCurve* GetCurve() const = 0;
    virtual bool SetSurface(CQARNSurface* surface) = 0;
    virtual CQARNSurface* GetSurface() const = 0;
    virtual bool SetSolid(CQARNGeometryModel* solid) = 0;
    virtual CQARNGeometryModel* GetSolid() const = 0;

    virtual void SetAttr(const int& attr) = 0;
    virtual int& GetAttr() = 0;
    virtual ~IQARNSpecialEntity() = default;
};

class QARN_API CQARNSpecialEntity : public IQARNSpecialEntity {
public:
    const std::wstring& GetID() const override { return m_id; }
    void SetName(const std::wstring& name) override { m_name = name; }
    std::wstring& GetName() override { return m_name; }
    const std::wstring& GetSecondID() const override { return m_secondID; }
    EQARNSpecialEntityType GetEntityKind() const override { return m_kind; }
    int GetEntityType() const override { return m_entityType; }
    void SetPosition(const CQARNPosition& /*position*/) override {}
    void SetPosition(const double* xyz) override;
    void SetPosition(double x, double y, double z) override { SetPosition(CQARNPosition(x, y, z)); }
    void GetPosition(CQARNPosition& position) const override { position.SetX(0); }
    void GetPosition(double* xyz) const override;
    void GetPosition(double& x, double& y, double& z) const override;
    bool SetCurve(CQARNCurve* /*curve*/) override { return false; }
    CQARNCurve* GetCurve() const override { return nullptr; }
    bool SetSurface(CQARNSurface* /*surface*/) override { return false; }
    CQARNSurface* GetSurface() const override { return nullptr; }
    bool SetSolid(CQARNGeometryModel* /*solid*/) override { return false; }
    CQARNGeometryModel* GetSolid() const override { return nullptr; }
    void SetAttr(const int& attr) override { m_attr = attr; }
    int& GetAttr() override { return m_attr; }

protected:
    CQARNSpecialEntity(const std::wstring& id, const std::wstring& secondID, EQARNSpecialEntityType kind,
                       int entityType);

private:
    std::wstring m_id;
    std::wstring m_name;
    std::wstring m_secondID;
    EQARNSpecialEntityType m_kind;
    int m_entityType;
    int m_attr = kDefaultAttr;
};

}  // namespace QARN::Product
