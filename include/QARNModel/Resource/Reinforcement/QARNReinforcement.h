#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Values.h>

namespace QARN::ReinforcementResource {

/// A routine reinforcement: a name and parameters by key.
class QARN_API CQARNReinforcement final {
public:
    virtual ~CQARNReinforcement() = default;
    virtual void SetName(const std::wstring& name) { m_name = name; }
    virtual std::wstring& GetName() { return m_name; }
    virtual void SetParameter(const std::wstring& key, const std::wstring& value);

    /// How many entries went: 1 or 0.
    virtual std::size_t RemoveParameter(const std::wstring& key);
    virtual void ClearParameters() { m_parameters.clear(); }
    virtual TextMap& GetParameters() { return m_parameters; }
    virtual std::uint32_t& GetAttr() { return m_attr; }
    virtual void SetAttr(const std::uint32_t& attr) { m_attr = attr; }

    /// Replaces the name and the parameters. Null empties them.
    virtual void CopyFrom(const CQARNReinforcement* source);

private:
    std::wstring m_name;
    TextMap m_parameters;
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::ReinforcementResource
