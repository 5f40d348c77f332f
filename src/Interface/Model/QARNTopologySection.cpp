/*
 * Gives access to four relation tables, each built through GetOrCreate and kept in its own Owned
 * member. ReleaseAllRelations drops all four, after which a getter called with create set can
 * build its table again.
 */
#include "Interface/Model/QARNTopologySection.h"

#include "Resource/Topology/QARNRefOfFloorAndBody.h"
#include "Resource/Topology/QARNRelationTables.h"
#include "Support/Owned.h"

namespace QARN::Interface {

TopologyResource::IQARNRefOfContact* CQARNTopologySection::GetRefOfContact(bool create) {
    // The template argument picks the concrete class while callers see the interface. With create
    // false they should be ready for null.
    return GetOrCreate<TopologyResource::CQARNRefOfContact>(m_contact, create);
}

TopologyResource::IQARNRefOfContained* CQARNTopologySection::GetRefOfContained(bool create) {
    return GetOrCreate<TopologyResource::CQARNRefOfContained>(m_contained, create);
}

TopologyResource::IQARNRefOfIntersection* CQARNTopologySection::GetRefOfIntersection(bool create) {
    return GetOrCreate<TopologyResource::CQARNRefOfIntersection>(m_intersection, create);
}

TopologyResource::IQARNRefOfFloorAndBody* CQARNTopologySection::GetRefOfFloorAndBody(bool create) {
    return GetOrCreate<TopologyResource::CQARNRefOfFloorAndBody>(m_floorAndBody, create);
}

void CQARNTopologySection::ReleaseAllRelations() {
    m_contact.reset();
    m_contained.reset();
    m_intersection.reset();
    m_floorAndBody.reset();
}

}  // namespace QARN::Interface
