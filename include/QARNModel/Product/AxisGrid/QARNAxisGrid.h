#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGridTemplate.h>
#include <QARNModel/Values.h>

namespace QARN::Product {

/// Mind that axis-grid templates number their kinds the other way round.
enum class EQARNAxisGridType : std::int32_t {
    Line = 0,
    Arc = 1,
};

/// The geometry of one axis line. It owns its three objects.
struct SQARNAxisLineRecord : NonCopyable {
    ~SQARNAxisLineRecord() { Free(Object1, Object2, Object3); }

    std::wstring Text;
    CQARNPosition Position;
    CQARNGeometryObject* Object1 = nullptr;
    CQARNGeometryObject* Object2 = nullptr;
    CQARNGeometryObject* Object3 = nullptr;
};

struct SQARNLabelGeoInfoOfLineAxis {
    CQARNPosition Position1;
    CQARNPosition Position2;
    CQARNPosition Position3;
};

struct SQARNLabelGeoInfoOfArcAxis {
    CQARNPosition Position1;
    CQARNPosition Position2;
    CQARNPosition Position3;
    CQARNPosition Position4;
    CQARNPosition Position5;
};

using AxisLineMap = std::map<std::wstring, SQARNAxisLineRecord*>;

/// A concrete axis grid: axis lines by kind and identifier, and their labels. `GetAxisGridType` tells which class to
/// cast it to.
///
/// A record that a grid creates is the caller's until a storing operation gives true. A taken identifier, a listed
/// label and an unknown kind are refused silently; an empty identifier and a null record are logged too.
class QARN_API CQARNAxisGrid {
public:
    virtual void FreeMyself() = 0;
    virtual void SetID(const std::wstring& id) { m_id = id; }
    virtual std::wstring& GetID() { return m_id; }
    virtual void SetTemplateID(const std::wstring& id) { m_templateID = id; }
    virtual std::wstring& GetTemplateID() { return m_templateID; }

    /// The grid does not own its template. Null is refused.
    virtual bool SetAxisGridTemplate(CQARNAxisGridTemplate* gridTemplate);
    virtual CQARNAxisGridTemplate* GetAxisGridTemplate() const { return m_template; }
    virtual EQARNAxisGridType GetAxisGridType() const = 0;
    virtual SQARNLabelGeoInfoOfArcAxis* OnCreateGeoInfoForLabelOfArcAxis() const;
    virtual SQARNLabelGeoInfoOfLineAxis* OnCreateGeoInfoForLabelOfLineAxis() const;
    virtual SQARNAxisLineRecord* OnCreateGeoInfoForAxisLine() const;
    virtual void SetAttr(const std::uint32_t& attr) { m_attr = attr; }
    virtual std::uint32_t& GetAttr() { return m_attr; }

    /// Drops the pointer to a template that is about to be freed. The manager does this for the grids that it stores.
    void ForgetAxisGridTemplate() { m_template = nullptr; }

protected:
    CQARNAxisGrid() = default;
    CQARNAxisGrid(const std::wstring& id, const std::wstring& templateID, CQARNAxisGridTemplate* gridTemplate);
    ~CQARNAxisGrid() = default;

private:
    std::wstring m_id;
    std::wstring m_templateID;
    CQARNAxisGridTemplate* m_template = nullptr;
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::Product
