/*
 * Relates bodies to pairs of floors and keeps a value for each floor. The two maps are joined by
 * floor name alone: removing a floor also drops the bodies that name it on either side, but
 * AddBody does not ask whether its floors are known. Adding does not replace an entry that already
 * exists.
 */
#include "Resource/Topology/QARNRefOfFloorAndBody.h"

#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::TopologyResource {
namespace {

template <class T>
bool GetOrEmpty(const std::map<std::wstring, T>& map, const std::wstring& id, T& out) {
    const T* const found = id.empty() ? nullptr : Find(map, id);
    // Written on a miss too, so only the return value tells a missing entry from a stored one.
    out = OrEmpty(found);
    return found != nullptr;
}

}  // namespace

bool CQARNRefOfFloorAndBody::AddFloor(const std::wstring& floor, double value) {
    return !floor.empty() && m_floors.try_emplace(floor, value).second;
}

bool CQARNRefOfFloorAndBody::RemoveFloor(const std::wstring& floor) {
    if (m_floors.empty()) {
        return false;
    }
    // From here on only the entry's own key is read: `floor` may belong to one of the bodies.
    if (const auto entry = m_floors.extract(floor)) {
        std::erase_if(m_bodies, [&](const auto& body) {
            return body.second.first == entry.key() || body.second.second == entry.key();
        });
    }
    return true;
}

bool CQARNRefOfFloorAndBody::GetFloorValue(const std::wstring& floor, double& value) const {
    return GetOrEmpty(m_floors, floor, value);
}

bool CQARNRefOfFloorAndBody::AddBody(const std::wstring& body, const std::wstring& floor1, const std::wstring& floor2) {
    // The pair is stored with floor2 first: a body added with floors F1 and F2 comes back from
    // GetBody as F2, F1.
    return !body.empty() && !floor1.empty() && !floor2.empty() && m_bodies.try_emplace(body, floor2, floor1).second;
}

bool CQARNRefOfFloorAndBody::RemoveBody(const std::wstring& body) {
    return !body.empty() && Remove(m_bodies, body);
}

bool CQARNRefOfFloorAndBody::GetBody(const std::wstring& body, TextPair& floors) const {
    return GetOrEmpty(m_bodies, body, floors);
}

}  // namespace QARN::TopologyResource
