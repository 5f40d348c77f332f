#pragma once

#include <cstdint>
#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGrid.h>
#include <QARNModel/Values.h>

namespace QARN::Product {

/// A single auxiliary axis line, which owns its record.
class QARN_API CQARNAssistAxisGrid final {
public:
    CQARNAssistAxisGrid() = default;
    CQARNAssistAxisGrid(const std::wstring& id, const std::wstring& name, SQARNAxisLineRecord* record);

    virtual void FreeMyself();
    virtual void SetID(const std::wstring& id) { m_id = id; }
    virtual std::wstring& GetID() { return m_id; }
    virtual void SetName(const std::wstring& name) { m_name = name; }
    virtual std::wstring& GetName() { return m_name; }

    /// Takes `record`. The one held is not freed: it passes back to the caller. Null is refused.
    virtual bool SetGeoInfoForAxisLine(SQARNAxisLineRecord* record);
    virtual SQARNAxisLineRecord* GetGeoInfoForAxisLine() const { return m_record.get(); }

    /// A new record, which is the caller's until it is set.
    virtual SQARNAxisLineRecord* OnCreateGeoInfoForAxisLine() const;
    virtual void SetAttr(const std::uint32_t& attr) { m_attr = attr; }
    virtual std::uint32_t& GetAttr() { return m_attr; }

private:
    ~CQARNAssistAxisGrid() = default;

    std::wstring m_id;
    std::wstring m_name;
    Owned<SQARNAxisLineRecord> m_record;
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::Product
