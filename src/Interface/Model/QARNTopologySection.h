/*
 * Declares a holder for contact, containment, intersection and floor-and-body relations, with one
 * object for each, built on request. The getters return plain pointers while the Owned members
 * keep ownership, so callers must not delete them.
 */
#pragma once

#include <QARNModel/Interface/Model/IQARNTopologySection.h>
#include <QARNModel/Ownership.h>

namespace QARN::Interface {

class CQARNTopologySection final : public IQARNTopologySection {
public:
    void FreeMyself() override { delete this; }
    TopologyResource::IQARNRefOfContact* GetRefOfContact(bool create) override;
    TopologyResource::IQARNRefOfContained* GetRefOfContained(bool create) override;
    TopologyResource::IQARNRefOfIntersection* GetRefOfIntersection(bool create) override;
    TopologyResource::IQARNRefOfFloorAndBody* GetRefOfFloorAndBody(bool create) override;
    // Pointers got earlier from the four getters must not be used after this call.
    void ReleaseAllRelations() override;

private:
    Owned<TopologyResource::IQARNRefOfContact> m_contact;
    Owned<TopologyResource::IQARNRefOfContained> m_contained;
    Owned<TopologyResource::IQARNRefOfIntersection> m_intersection;
    Owned<TopologyResource::IQARNRefOfFloorAndBody> m_floorAndBody;
};

}  // namespace QARN::Interface
