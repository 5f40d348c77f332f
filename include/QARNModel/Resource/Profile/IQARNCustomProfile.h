#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QARNModel/Geometry.h>
#include <QARNModel/Values.h>

namespace QARN::ProfileResource {

struct SQARNCustomProfileItem {
    std::uint32_t Attr = kDefaultAttr;
    double Value1 = 0;
    double Value2 = 0;
    double Value3 = 0;
    std::wstring Text;
    std::vector<std::wstring> Texts;
};

/// A cross-section that the user draws. It owns its points and items.
class IQARNCustomProfile {
public:
    virtual void FreeMyself() = 0;
    virtual const std::wstring& GetID() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual std::wstring& GetName() = 0;
    virtual void SetText3(const std::wstring& text) = 0;
    virtual std::wstring& GetText3() = 0;
    virtual void SetPoint1(const CQARNPosition& point) = 0;
    virtual void SetPoint1(const double xyz[3]) = 0;
    virtual void SetPoint1(double x, double y, double z) = 0;
    virtual CQARNPosition& GetPoint1() = 0;
    virtual void SetPoint2(const CQARNPosition& point) = 0;
    virtual void SetPoint2(const double xyz[3]) = 0;
    virtual void SetPoint2(double x, double y, double z) = 0;
    virtual CQARNPosition& GetPoint2() = 0;

    /// Each takes `point`. False for one that either list holds and, logged, for null.
    virtual bool AddScreenPoint(CQARNPosition* point) = 0;
    virtual bool AddActualPoint(CQARNPosition* point) = 0;

    virtual void AddDoubleValue(double value) = 0;
    virtual std::vector<CQARNPosition*>& GetScreenPoints() = 0;
    virtual std::vector<CQARNPosition*>& GetActualPoints() = 0;
    virtual std::vector<double>& GetDoubleValues() = 0;
    virtual void ClearScreenPoints() = 0;
    virtual void ClearActualPoints() = 0;
    virtual void ClearDoubleValues() = 0;
    virtual SQARNCustomProfileItem* AddNewProfileItem() = 0;
    virtual std::vector<SQARNCustomProfileItem*>& GetProfileItems() = 0;
    virtual void ClearProfileItems() = 0;
    virtual void AddStringValue(const std::wstring& value) = 0;
    virtual void SetStringValues(const std::vector<std::wstring>& values) = 0;
    virtual std::vector<std::wstring>& GetStringValues() = 0;
    virtual void ClearStringValues() = 0;

    /// `ClearProfileData` and `RemoveAllProfileItems`.
    virtual void ClearAll() = 0;

    /// Empties both point lists and the double values. The string values and points 1 and 2 stay.
    virtual void ClearProfileData() = 0;
    virtual void RemoveAllProfileItems() = 0;
    virtual std::uint32_t& GetAttr() = 0;
    virtual void SetAttr(const std::uint32_t& attr) = 0;
    virtual void SetAttr2(std::uint32_t value) = 0;
    virtual std::uint32_t GetAttr2() const = 0;
    virtual std::wstring& GetText4() = 0;
    virtual void SetText4(const std::wstring& text) = 0;

    /// Sets the name, points 1 and 2 and the string values, and appends the point lists and the double values.
    virtual void CopyTo(IQARNCustomProfile* destination) const = 0;

    /// A profile with the drawing and the items, but without name, texts and attributes. The caller owns it.
    /// Null for an empty identifier.
    virtual IQARNCustomProfile* Clone(const std::wstring& newId) const = 0;
    virtual ~IQARNCustomProfile() = default;
};

}  // namespace QARN::ProfileResource
