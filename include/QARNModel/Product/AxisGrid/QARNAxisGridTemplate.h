#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Values.h>

namespace QARN::Product {

/// Mind that axis grids number their kinds the other way round.
enum class EQARNAxisGridTemplateType : std::int32_t {
    Arc = 0,
    Line = 1,
};

struct SQARNAxisGridParamRecord {
    int Value1 = 0;
    double Value2 = 0;
    int Value3 = 0;
    std::wstring Text1{};
    std::wstring Text2{};
};

/// Rows by serial number.
using AxisGridParamMap = std::map<std::uint32_t, SQARNAxisGridParamRecord*>;

/// The parameters of an axis-grid layout. `GetAxisGridTemplateType` tells which class to cast it to.
///
/// A row that a template creates is the caller's until a storing operation gives true; a serial number that is taken
/// gives false. The serial number 0 and a null row are logged and refused.
class QARN_API CQARNAxisGridTemplate {
public:
    virtual void FreeMyself() = 0;
    virtual void SetID(const std::wstring& id) { m_id = id; }
    virtual std::wstring& GetID() { return m_id; }
    virtual void SetName(const std::wstring& name) { m_name = name; }
    virtual std::wstring& GetName() { return m_name; }

    /// Both flags start true.
    virtual void SetFlag1(bool flag) { m_flag1 = flag; }
    virtual bool GetFlag1() const { return m_flag1; }
    virtual void SetFlag2(bool flag) { m_flag2 = flag; }
    virtual bool GetFlag2() const { return m_flag2; }
    virtual EQARNAxisGridTemplateType GetAxisGridTemplateType() const = 0;
    virtual std::uint32_t& GetAttr() { return m_attr; }
    virtual void SetAttr(const std::uint32_t& attr) { m_attr = attr; }

protected:
    CQARNAxisGridTemplate() = default;
    CQARNAxisGridTemplate(const std::wstring& id, const std::wstring& name);
    ~CQARNAxisGridTemplate() = default;

private:
    std::wstring m_id;
    std::wstring m_name;
    bool m_flag1 = true;
    bool m_flag2 = true;
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::Product
