/*
 * Holds one text value and an attribute word, which callers can set or change in place through the
 * returned references.
 */
#pragma once

#include <QARNModel/Resource/Calculation/IQARNGuJinShuXing.h>
#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

class CQARNGuJinShuXing final : public IQARNGuJinShuXing {
public:
    // Requires an object made with new, and ends the references that the getters gave out.
    void FreeMyself() override { delete this; }
    void SetGuJinValue(const std::wstring& value) override { m_value = value; }
    std::wstring& GetGuJinValue() override { return m_value; }
    std::uint32_t& GetAttr() override { return m_attr; }
    void SetAttr(const std::uint32_t& attr) override { m_attr = attr; }

private:
    std::wstring m_value;
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::CalculationResource
