/*
 * Implements a profile's drawing data and its list of items. Both point lists are filled through
 * AddPoint, and both ways of copying share CopyDrawingTo, which feeds a destination through its
 * public interface. CopyTo adds to an existing profile, whereas Clone fills a new one and copies
 * the items as well.
 */
#include "Resource/Profile/QARNCustomProfile.h"

#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::ProfileResource {

CQARNCustomProfile::CQARNCustomProfile(const std::wstring& id, const std::wstring& name) : m_id(id), m_name(name) {}

void CQARNCustomProfile::SetPoint1(const double xyz[3]) {
    // Null leaves the point as it was; otherwise the array must hold three values.
    if (xyz) {
        m_data.Point1.SetXYZ(xyz);
    }
}

void CQARNCustomProfile::SetPoint2(const double xyz[3]) {
    if (xyz) {
        m_data.Point2.SetXYZ(xyz);
    }
}

bool CQARNCustomProfile::AddScreenPoint(CQARNPosition* point) {
    return AddPoint(*m_data.ScreenPoints, point);
}

bool CQARNCustomProfile::AddActualPoint(CQARNPosition* point) {
    return AddPoint(*m_data.ActualPoints, point);
}

SQARNCustomProfileItem* CQARNCustomProfile::AddNewProfileItem() {
    return AppendNew(*m_items);
}

void CQARNCustomProfile::ClearAll() {
    ClearProfileData();
    RemoveAllProfileItems();
}

// The two single points and the string values are kept; the texts have their own
// ClearStringValues.
void CQARNCustomProfile::ClearProfileData() {
    ClearScreenPoints();
    ClearActualPoints();
    ClearDoubleValues();
}

void CQARNCustomProfile::CopyTo(IQARNCustomProfile* destination) const {
    // Copying a profile onto itself would append to the very lists being read, so it is skipped.
    if (destination && destination != this) {
        destination->SetName(m_name);
        // Nothing is cleared first: a destination with 2 screen points that receives 3 ends with
        // 5. Profile items are not copied.
        CopyDrawingTo(*destination);
    }
}

IQARNCustomProfile* CQARNCustomProfile::Clone(const std::wstring& newId) const {
    if (newId.empty()) {
        return nullptr;
    }
    // Unlike CopyTo, this does not pass on the name. The third and fourth texts and both
    // attributes also keep the values of a new profile.
    auto clone = MakeOwned<CQARNCustomProfile>(newId, L"");
    CopyDrawingTo(*clone);
    AssignCopies(*clone->m_items, *m_items);
    return clone.release();
}

bool CQARNCustomProfile::AddPoint(std::vector<CQARNPosition*>& list, CQARNPosition* point, CallSite site) {
    if (!point) {
        LogRefusal(Refusal::NullPointer, site);
        return false;
    }
    // Both lists are searched whichever one is the target, because each owns its points and a
    // pointer held twice would be freed twice. On false the profile has not taken the point.
    if (Contains(*m_data.ScreenPoints, point) || Contains(*m_data.ActualPoints, point)) {
        return false;
    }
    list.push_back(point);
    return true;
}

void CQARNCustomProfile::CopyDrawingTo(IQARNCustomProfile& destination) const {
    // Takes the add method as a member pointer, so one loop serves both lists. Each point is
    // duplicated because the destination becomes its owner.
    const auto addCopies = [&](const std::vector<CQARNPosition*>& points, auto add) {
        for (const CQARNPosition* const point : points) {
            if (point) {
                (destination.*add)(new CQARNPosition(*point));
            }
        }
    };
    destination.SetPoint2(m_data.Point2);
    destination.SetPoint1(m_data.Point1);
    addCopies(*m_data.ActualPoints, &IQARNCustomProfile::AddActualPoint);
    addCopies(*m_data.ScreenPoints, &IQARNCustomProfile::AddScreenPoint);
    for (const double value : m_data.DoubleValues) {
        destination.AddDoubleValue(value);
    }
    // Replaces the destination's texts as a whole, unlike the points and numbers above, which are
    // added to those already there.
    destination.SetStringValues(m_data.StringValues);
}

}  // namespace QARN::ProfileResource
