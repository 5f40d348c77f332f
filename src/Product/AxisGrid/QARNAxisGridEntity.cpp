/*
 * Collects the data of named axes in a multimap, where one name can have several records, told
 * apart by their object. SetAxis finds or makes the record for a name and an object, while the
 * methods that add points and objects write to the first record under the name and make it if it
 * is missing. An empty name is ignored.
 */
#include <algorithm>
#include <utility>

#include <QARNModel/Product/AxisGrid/QARNAxisGridEntity.h>

#include "Support/Containers.h"

namespace QARN::Product {
namespace {

// The lower bound is the first entry with this name or else the place where it belongs, which then
// serves as the hint for the insertion.
SQARNAxisRecord& FirstRecord(AxisMap& axes, std::wstring name) {
    auto entry = axes.lower_bound(name);
    if (entry == axes.end() || entry->first != name) {
        entry = axes.emplace_hint(entry, std::move(name), nullptr);
    }
    if (!entry->second) {
        entry->second = new SQARNAxisRecord;
    }
    return *entry->second;
}

// The member pointer picks one of the record's three lists. Nothing looks for duplicates, so an
// object added twice is listed twice.
void AddObject(AxisMap& axes, std::wstring name, std::vector<CQARNGeometryObject*> SQARNAxisRecord::*list,
               CQARNGeometryObject* object) {
    if (!name.empty() && object) {
        (FirstRecord(axes, std::move(name)).*list).push_back(object);
    }
}

}  // namespace

void CQARNAxisGridEntity::SetAxis(std::wstring name, CQARNGeometryObject* object, std::uint32_t kind,
                                  std::uint32_t value) {
    if (name.empty()) {
        return;
    }
    const auto [first, last] = m_axes->equal_range(name);
    // An entry that has no record yet matches any object, so it is filled before another entry is
    // added.
    auto entry =
        std::find_if(first, last, [object](const auto& axis) { return !axis.second || axis.second->Object == object; });
    if (entry == last) {
        entry = m_axes->emplace(std::move(name), nullptr);
    }
    SQARNAxisRecord*& record = entry->second;
    // Object and Value are set only when the record is made. Calling with kind 1 and value 10,
    // then with kind 2 and value 20 for the same object, leaves kind 2 and value 10.
    if (!record) {
        record = new SQARNAxisRecord;
        record->Object = object;
        record->Value = value;
    }
    record->Kind = kind;
}

void CQARNAxisGridEntity::AddAxisPoint(std::wstring name, double x, double y, double z) {
    if (!name.empty()) {
        AppendNew(FirstRecord(*m_axes, std::move(name)).Points, x, y, z);
    }
}

void CQARNAxisGridEntity::AddAxisObject1(std::wstring name, CQARNGeometryObject* object) {
    AddObject(*m_axes, std::move(name), &SQARNAxisRecord::Objects1, object);
}

void CQARNAxisGridEntity::AddAxisObject2(std::wstring name, CQARNGeometryObject* object) {
    AddObject(*m_axes, std::move(name), &SQARNAxisRecord::Objects2, object);
}

void CQARNAxisGridEntity::AddAxisObject3(std::wstring name, CQARNGeometryObject* object) {
    AddObject(*m_axes, std::move(name), &SQARNAxisRecord::Objects3, object);
}

}  // namespace QARN::Product
