#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QARNModel/Export.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGrid.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGridTemplate.h>

namespace QARN::Product {

/// A straight axis grid, with axis lines of the kinds 0 to 3.
class QARN_API CQARNLineAxisGrid final : public CQARNAxisGrid {
public:
    CQARNLineAxisGrid() = default;
    CQARNLineAxisGrid(const std::wstring& id, const std::wstring& templateID, CQARNAxisGridTemplate* gridTemplate)
        : CQARNAxisGrid(id, templateID, gridTemplate) {}

    void FreeMyself() override;
    EQARNAxisGridType GetAxisGridType() const override { return EQARNAxisGridType::Line; }

    virtual bool StoreGeoParamSetOfAxisGrid(std::uint32_t kind, const std::wstring& id, SQARNAxisLineRecord* record);

    /// The lines of kind 3 answer for every unknown kind.
    virtual AxisLineMap& GetGeoParamSetsOfAxisGrid(std::uint32_t kind);
    virtual SQARNAxisLineRecord* GetGeoParamSetOfAxisGrid(std::uint32_t kind, const std::wstring& id) const;
    virtual bool RemoveGeoParamSetOfAxisGrid(std::uint32_t kind, const std::wstring& id);
    virtual bool AddGeoInfoForLabelOfLineAxis(SQARNLabelGeoInfoOfLineAxis* label);
    virtual std::vector<SQARNLabelGeoInfoOfLineAxis*>& GetGeoInfosForLabelOfLineAxis() {
        return *m_data.LineAxisLabels;
    }
    virtual ~CQARNLineAxisGrid() = default;

private:
    struct SQARNLineAxisGridGeoParamSet {
        std::array<Owning<AxisLineMap>, 4> AxisLinesOfKind;
        Owning<std::vector<SQARNLabelGeoInfoOfLineAxis*>> LineAxisLabels;
    };

    SQARNLineAxisGridGeoParamSet m_data;
};

}  // namespace QARN::Product
