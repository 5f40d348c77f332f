/*
 * Stores four flags, eight numbers and an attribute word, with plain setters and getters. The
 * fields are independent: setting one neither checks nor changes another. CopyFrom carries over
 * the flags and numbers only.
 */
#pragma once

#include <QARNModel/Resource/Calculation/IQARNMaoGuDaJieShuXing.h>
#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

class CQARNMaoGuDaJieShuXing final : public IQARNMaoGuDaJieShuXing {
public:
    // Requires an object made with new, since it ends in delete; the pointer is dead after the
    // call.
    void FreeMyself() override { delete this; }
    void SetFlag1(bool flag) override { m_flag1 = flag; }
    bool GetFlag1() const override { return m_flag1; }
    // Takes the number as given, with no range check, as do the other value setters.
    void SetValue1(double value) override { m_value1 = value; }
    double GetValue1() const override { return m_value1; }
    void SetValue2(double value) override { m_value2 = value; }
    double GetValue2() const override { return m_value2; }
    void SetValue3(double value) override { m_value3 = value; }
    double GetValue3() const override { return m_value3; }
    void SetValue4(double value) override { m_value4 = value; }
    double GetValue4() const override { return m_value4; }
    void SetFlag2(bool flag) override { m_flag2 = flag; }
    bool GetFlag2() const override { return m_flag2; }
    void SetValue5(double value) override { m_value5 = value; }
    double GetValue5() const override { return m_value5; }
    void SetValue6(double value) override { m_value6 = value; }
    double GetValue6() const override { return m_value6; }
    void SetValue7(double value) override { m_value7 = value; }
    double GetValue7() const override { return m_value7; }
    void SetValue8(double value) override { m_value8 = value; }
    double GetValue8() const override { return m_value8; }
    void SetFlag3(bool flag) override { m_flag3 = flag; }
    bool GetFlag3() const override { return m_flag3; }
    void SetFlag4(bool flag) override { m_flag4 = flag; }
    bool GetFlag4() const override { return m_flag4; }
    // A reference into the object, so the caller can change the attribute without SetAttr and must
    // not keep it past FreeMyself.
    std::uint32_t& GetAttr() override { return m_attr; }
    void SetAttr(const std::uint32_t& attr) override { m_attr = attr; }
    // A field added to this class has to be added there too, or copies would silently lack it.
    void CopyFrom(const IQARNMaoGuDaJieShuXing* other) override;

private:
    // The first two flags start true and the last two false, so a fresh object is not all zero.
    bool m_flag1 = true;
    bool m_flag2 = true;
    bool m_flag3 = false;
    bool m_flag4 = false;
    std::uint32_t m_attr = kDefaultAttr;
    double m_value1 = 0;
    double m_value2 = 0;
    double m_value3 = 0;
    double m_value4 = 0;
    double m_value5 = 0;
    double m_value6 = 0;
    double m_value7 = 0;
    double m_value8 = 0;
};

}  // namespace QARN::CalculationResource
