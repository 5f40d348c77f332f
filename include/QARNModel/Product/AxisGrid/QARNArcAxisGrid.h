#pragma once

#include <array>
#include <string>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGrid.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGridTemplate.h>

namespace QARN::Product {

/// An arc axis grid, with axis lines of the kinds 0 and 1.
class QARN_API CQARNArcAxisGrid final : public CQARNAxisGrid {
public:
    CQARNArcAxisGrid() = default;
    CQARNArcAxisGrid(const std::wstring& id, const std::wstring& templateID, CQARNAxisGridTemplate* gridTemplate)
        : CQARNAxisGrid(id, templateID, gridTemplate) {}

    void FreeMyself() override;
    EQARNAxisGridType GetAxisGridType() const override { return EQARNAxisGridType::Arc; }

    virtual bool StoreGeoInfoForAxisLine(int kind, const std::wstring& id, SQARNAxisLineRecord* record);

    /// The lines of kind 1 answer for every unknown kind.
    virtual AxisLineMap& GetGeoInfosForAxisLine(int kind);
    virtual SQARNAxisLineRecord* GetGeoInfoForAxisLine(int kind, const std::wstring& id) const;
    virtual bool RemoveGeoInfoForAxisLine(int kind, const std::wstring& id);
    virtual bool AddGeoInfoForLabelOfLineAxis(SQARNLabelGeoInfoOfLineAxis* label);
    virtual std::vector<SQARNLabelGeoInfoOfLineAxis*>& GetGeoInfosForLabelOfLineAxis() {
        return *m_data.LineAxisLabels;
    }
    virtual bool AddGeoInfoForLabelOfArcAxis(SQARNLabelGeoInfoOfArcAxis* label);
    virtual std::vector<SQARNLabelGeoInfoOfArcAxis*>& GetGeoInfosForLabelOfArcAxis() { return *m_data.ArcAxisLabels; }

private:
    struct SQARNArcAxisGridData {
        std::array<Owning<AxisLineMap>, 2> AxisLinesOfKind;
        Owning<std::vector<SQARNLabelGeoInfoOfLineAxis*>> LineAxisLabels;
        Owning<std::vector<SQARNLabelGeoInfoOfArcAxis*>> ArcAxisLabels;
    };

    ~CQARNArcAxisGrid() = default;

    SQARNArcAxisGridData m_data;
};

}  // namespace QARN::Product
