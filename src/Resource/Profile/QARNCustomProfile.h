/*
 * Declares a profile with a fixed identifier, editable texts and attributes, drawing data and a
 * list of items. Listed points come in as pointers that the profile then owns, while the two
 * single points are stored by value. Many getters return live references, so a caller can change
 * the contents without passing through the checks of the add methods.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Profile/IQARNCustomProfile.h>

#include "QARNModel/Refusal.h"

namespace QARN::ProfileResource {

class CQARNCustomProfile final : public IQARNCustomProfile {
public:
    CQARNCustomProfile(const std::wstring& id, const std::wstring& name);

    void FreeMyself() override { delete this; }
    // There is no setter: the identifier is fixed at construction, and Clone gives the same
    // drawing under another one.
    const std::wstring& GetID() const override { return m_id; }
    void SetName(const std::wstring& name) override { m_name = name; }
    std::wstring& GetName() override { return m_name; }
    void SetText3(const std::wstring& text) override { m_text3 = text; }
    std::wstring& GetText3() override { return m_text3; }
    void SetPoint1(const CQARNPosition& point) override { m_data.Point1 = point; }
    void SetPoint1(const double xyz[3]) override;
    void SetPoint1(double x, double y, double z) override { m_data.Point1.SetXYZ(x, y, z); }
    CQARNPosition& GetPoint1() override { return m_data.Point1; }
    void SetPoint2(const CQARNPosition& point) override { m_data.Point2 = point; }
    void SetPoint2(const double xyz[3]) override;
    void SetPoint2(double x, double y, double z) override { m_data.Point2.SetXYZ(x, y, z); }
    CQARNPosition& GetPoint2() override { return m_data.Point2; }
    // On true the profile owns the point. On false, for null or a pointer already in either list,
    // it stays with the caller.
    bool AddScreenPoint(CQARNPosition* point) override;
    bool AddActualPoint(CQARNPosition* point) override;
    void AddDoubleValue(double value) override { m_data.DoubleValues.push_back(value); }
    // Pushing a pointer here bypasses AddPoint, so the caller must then make sure that it is in
    // neither list yet.
    std::vector<CQARNPosition*>& GetScreenPoints() override { return *m_data.ScreenPoints; }
    std::vector<CQARNPosition*>& GetActualPoints() override { return *m_data.ActualPoints; }
    std::vector<double>& GetDoubleValues() override { return m_data.DoubleValues; }
    // The list owns its points, so pointers read from it earlier must not be used afterwards.
    void ClearScreenPoints() override { m_data.ScreenPoints.Clear(); }
    void ClearActualPoints() override { m_data.ActualPoints.Clear(); }
    void ClearDoubleValues() override { m_data.DoubleValues.clear(); }
    // The returned item is already in the list and owned by the profile; the caller just fills it
    // in.
    SQARNCustomProfileItem* AddNewProfileItem() override;
    std::vector<SQARNCustomProfileItem*>& GetProfileItems() override { return *m_items; }
    void ClearProfileItems() override { m_items.Clear(); }
    void AddStringValue(const std::wstring& value) override { m_data.StringValues.push_back(value); }
    // Replaces the whole list, where AddStringValue appends to it.
    void SetStringValues(const std::vector<std::wstring>& values) override { m_data.StringValues = values; }
    std::vector<std::wstring>& GetStringValues() override { return m_data.StringValues; }
    void ClearStringValues() override { m_data.StringValues.clear(); }
    void ClearAll() override;
    void ClearProfileData() override;
    void RemoveAllProfileItems() override { ClearProfileItems(); }
    // A writable reference, whereas the second attribute is returned by copy and changes only
    // through SetAttr2.
    std::uint32_t& GetAttr() override { return m_attr; }
    void SetAttr(const std::uint32_t& attr) override { m_attr = attr; }
    void SetAttr2(std::uint32_t value) override { m_attr2 = value; }
    std::uint32_t GetAttr2() const override { return m_attr2; }
    std::wstring& GetText4() override { return m_text4; }
    void SetText4(const std::wstring& text) override { m_text4 = text; }
    void CopyTo(IQARNCustomProfile* destination) const override;
    IQARNCustomProfile* Clone(const std::wstring& newId) const override;

private:
    // The part of a profile that CopyDrawingTo transfers. A field added here needs a line there
    // too, or neither CopyTo nor Clone will carry it over.
    struct SQARNCustomProfileData {
        Owning<std::vector<CQARNPosition*>> ScreenPoints;
        Owning<std::vector<CQARNPosition*>> ActualPoints;
        std::vector<double> DoubleValues;
        CQARNPosition Point1;
        CQARNPosition Point2;
        std::vector<std::wstring> StringValues;
    };

    // `list` has to be one of the two lists in m_data, since the duplicate check looks at those
    // two whatever is passed.
    bool AddPoint(std::vector<CQARNPosition*>& list, CQARNPosition* point, CallSite site = CallSite::Here());
    // Uses the interface alone, so the destination may be of another class.
    void CopyDrawingTo(IQARNCustomProfile& destination) const;

    std::wstring m_id;
    std::wstring m_name;
    std::wstring m_text3;
    std::wstring m_text4;
    SQARNCustomProfileData m_data;
    // Kept outside m_data, so CopyTo leaves the items behind and Clone copies them in a separate
    // step.
    Owning<std::vector<SQARNCustomProfileItem*>> m_items;
    std::uint32_t m_attr = kDefaultAttr;
    std::uint32_t m_attr2 = kDefaultAttr2;
};

}  // namespace QARN::ProfileResource
