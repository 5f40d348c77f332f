#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>

namespace QARN::Product {

/// The drawn geometry of one axis. It owns all that it points at.
struct SQARNAxisRecord : NonCopyable {
    ~SQARNAxisRecord() { Free(Object, Points, Objects1, Objects2, Objects3); }

    std::uint32_t Kind = 6;
    CQARNGeometryObject* Object = nullptr;
    std::vector<CQARNPosition*> Points;
    std::vector<CQARNGeometryObject*> Objects1;
    std::vector<CQARNGeometryObject*> Objects2;
    std::vector<CQARNGeometryObject*> Objects3;
    std::uint32_t Value = 0;
};

using AxisMap = std::multimap<std::wstring, SQARNAxisRecord*>;

/// The drawn geometry of an axis grid, by axis name; one name may have several records. The entity takes every object
/// that it stores. With an empty name nothing happens, and the object stays the caller's.
class QARN_API IQARNAxisGridEntity {
public:
    virtual ~IQARNAxisGridEntity() = default;

    /// The type starts at 2.
    virtual void SetEntityType(std::uint32_t value) = 0;
    virtual std::uint32_t GetEntityType() const = 0;
    virtual void SetFlag(bool flag) = 0;
    virtual bool GetFlag() const = 0;
    virtual void SetText1(const std::wstring& text) = 0;
    virtual std::wstring GetText1() const = 0;
    virtual void SetText2(const std::wstring& text) = 0;
    virtual std::wstring GetText2() const = 0;

    /// Adds a record under `name`. If one of them holds `object` already, that one gets `kind` and keeps its value.
    virtual void SetAxis(std::wstring name, CQARNGeometryObject* object, std::uint32_t kind, std::uint32_t value) = 0;

    /// These add to the first record of `name`, and make it when there is none. A null object is ignored.
    virtual void AddAxisPoint(std::wstring name, double x, double y, double z) = 0;
    virtual void AddAxisObject1(std::wstring name, CQARNGeometryObject* object) = 0;
    virtual void AddAxisObject2(std::wstring name, CQARNGeometryObject* object) = 0;
    virtual void AddAxisObject3(std::wstring name, CQARNGeometryObject* object) = 0;
    virtual AxisMap& GetAxes() = 0;
};

class QARN_API CQARNAxisGridEntity final : public IQARNAxisGridEntity {
public:
    void SetEntityType(std::uint32_t value) override { m_entityType = value; }
    std::uint32_t GetEntityType() const override { return m_entityType; }
    void SetFlag(bool flag) override { m_flag = flag; }
    bool GetFlag() const override { return m_flag; }
    void SetText1(const std::wstring& text) override { m_text1 = text; }
    std::wstring GetText1() const override { return m_text1; }
    void SetText2(const std::wstring& text) override { m_text2 = text; }
    std::wstring GetText2() const override { return m_text2; }
    void SetAxis(std::wstring name, CQARNGeometryObject* object, std::uint32_t kind, std::uint32_t value) override;
    void AddAxisPoint(std::wstring name, double x, double y, double z) override;
    void AddAxisObject1(std::wstring name, CQARNGeometryObject* object) override;
    void AddAxisObject2(std::wstring name, CQARNGeometryObject* object) override;
    void AddAxisObject3(std::wstring name, CQARNGeometryObject* object) override;
    AxisMap& GetAxes() override { return *m_axes; }

private:
    std::uint32_t m_entityType = 2;
    bool m_flag = false;
    std::wstring m_text1;
    std::wstring m_text2;
    Owning<AxisMap> m_axes;
};

}  // namespace QARN::Product
