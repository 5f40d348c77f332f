#pragma once

#include <QARNModel/Resource/Topology/IQARNRefOfFloorAndBody.h>
#include <QARNModel/Resource/Topology/QARNRelationTables.h>

namespace QARN::Interface {

/// The tables of how elements relate in space, which the section owns. A getter makes a missing one when `create` is
/// set.
class IQARNTopologySection {
public:
    virtual void FreeMyself() = 0;
    virtual TopologyResource::IQARNRefOfContact* GetRefOfContact(bool create) = 0;
    virtual TopologyResource::IQARNRefOfContained* GetRefOfContained(bool create) = 0;
    virtual TopologyResource::IQARNRefOfIntersection* GetRefOfIntersection(bool create) = 0;
    virtual TopologyResource::IQARNRefOfFloorAndBody* GetRefOfFloorAndBody(bool create) = 0;
    virtual void ReleaseAllRelations() = 0;
    virtual ~IQARNTopologySection() = default;
};

}  // namespace QARN::Interface
