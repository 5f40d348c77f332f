/*
 * Lets a component's anchorage and lap-splice data be read and set one by one as four flags, eight
 * doubles and an attribute word, or taken over from another object through `CopyFrom`. Flags and
 * values are returned by value, so changing one needs its setter; the attribute word can also be
 * changed through its getter.
 */
#pragma once

#include <cstdint>

namespace QARN::CalculationResource {

/// A component's anchorage and lap-splice attributes. Flags 1 and 2 start true, the others false, the values at 0.
class IQARNMaoGuDaJieShuXing {
public:
    virtual void FreeMyself() = 0;
    virtual void SetFlag1(bool flag) = 0;
    virtual bool GetFlag1() const = 0;
    virtual void SetValue1(double value) = 0;
    virtual double GetValue1() const = 0;
    virtual void SetValue2(double value) = 0;
    virtual double GetValue2() const = 0;
    virtual void SetValue3(double value) = 0;
    virtual double GetValue3() const = 0;
    virtual void SetValue4(double value) = 0;
    virtual double GetValue4() const = 0;
    virtual void SetFlag2(bool flag) = 0;
    virtual bool GetFlag2() const = 0;
    virtual void SetValue5(double value) = 0;
    virtual double GetValue5() const = 0;
    virtual void SetValue6(double value) = 0;
    virtual double GetValue6() const = 0;
    virtual void SetValue7(double value) = 0;
    virtual double GetValue7() const = 0;
    virtual void SetValue8(double value) = 0;
    virtual double GetValue8() const = 0;
    virtual void SetFlag3(bool flag) = 0;
    virtual bool GetFlag3() const = 0;
    virtual void SetFlag4(bool flag) = 0;
    virtual bool GetFlag4() const = 0;
    // Not const, unlike the other getters, so it cannot be called on a const object such as the
    // source of `CopyFrom`.
    virtual std::uint32_t& GetAttr() = 0;
    virtual void SetAttr(const std::uint32_t& attr) = 0;

    /// Null changes nothing.
    virtual void CopyFrom(const IQARNMaoGuDaJieShuXing* other) = 0;
    virtual ~IQARNMaoGuDaJieShuXing() = default;
};

}  // namespace QARN::CalculationResource
