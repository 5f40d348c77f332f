/*
 * Holds the floors and the bodies in two ordered maps. The map getters return them by reference,
 * so entries written there bypass the checks for empty names, and erasing a floor there leaves its
 * bodies in place. FreeMyself deletes the object, which must come from new.
 */
#pragma once

#include <QARNModel/Resource/Topology/IQARNRefOfFloorAndBody.h>

namespace QARN::TopologyResource {

class CQARNRefOfFloorAndBody final : public IQARNRefOfFloorAndBody {
public:
    void FreeMyself() override { delete this; }
    bool AddFloor(const std::wstring& floor, double value) override;
    bool RemoveFloor(const std::wstring& floor) override;
    bool GetFloorValue(const std::wstring& floor, double& value) const override;
    std::map<std::wstring, double>& GetFloorMap() override { return m_floors; }
    bool AddBody(const std::wstring& body, const std::wstring& floor1, const std::wstring& floor2) override;
    bool RemoveBody(const std::wstring& body) override;
    bool GetBody(const std::wstring& body, TextPair& floors) const override;
    std::map<std::wstring, TextPair>& GetBodyMap() override { return m_bodies; }

private:
    std::map<std::wstring, double> m_floors;
    std::map<std::wstring, TextPair> m_bodies;
};

}  // namespace QARN::TopologyResource
