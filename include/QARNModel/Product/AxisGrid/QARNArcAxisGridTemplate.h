#pragma once

#include <cstdint>
#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGridTemplate.h>

namespace QARN::Product {

struct SQARNArcAxisGridOption {
    std::uint8_t Value = 1;
    bool HasNumber = true;
    std::uint32_t Number = 1;  ///< stored as 0 without `HasNumber`
};

struct SQARNArcAxisGridMode {
    static constexpr std::uint32_t kWithValue = 1;

    std::uint32_t Mode = kWithValue;
    double Value = 0;  ///< stored as 0 in every mode but `kWithValue`
};

/// The template of an arc axis grid: rows of central angles and of depths.
class QARN_API CQARNArcAxisGridTemplate final : public CQARNAxisGridTemplate {
public:
    CQARNArcAxisGridTemplate() = default;
    CQARNArcAxisGridTemplate(const std::wstring& id, const std::wstring& name) : CQARNAxisGridTemplate(id, name) {}

    void FreeMyself() override;
    EQARNAxisGridTemplateType GetAxisGridTemplateType() const override { return EQARNAxisGridTemplateType::Arc; }

    virtual void SetDoubleValue1(double value) { m_doubleValue1 = value; }
    virtual double GetDoubleValue1() const { return m_doubleValue1; }
    virtual void SetArcOption(const SQARNArcAxisGridOption& option);
    virtual void GetArcOption(SQARNArcAxisGridOption& option) const { option = m_option; }
    virtual void SetArcMode(const SQARNArcAxisGridMode& mode);
    virtual void GetArcMode(SQARNArcAxisGridMode& mode) const { mode = m_mode; }
    virtual bool SetParamOfCentralAngle(std::uint32_t serial, SQARNAxisGridParamRecord* record);
    virtual SQARNAxisGridParamRecord* GetParamOfCentralAngleBySerialNumber(std::uint32_t serial) const;
    virtual AxisGridParamMap& GetParamsOfCentralAngle() { return *m_params.CentralAngles; }
    virtual bool SetParamOfDepth(std::uint32_t serial, SQARNAxisGridParamRecord* record);
    virtual SQARNAxisGridParamRecord* GetParamOfDepthBySerialNumber(std::uint32_t serial) const;
    virtual AxisGridParamMap& GetParamsOfDepth() { return *m_params.Depths; }
    virtual SQARNAxisGridParamRecord* OnCreateParamOfCentralAngle() const;
    virtual SQARNAxisGridParamRecord* OnCreateParamOfDepth() const;
    virtual std::uint8_t GetOption1() const { return m_option1; }
    virtual std::uint8_t GetOption2() const { return m_option2; }
    virtual void SetOption1(std::uint8_t option) { m_option1 = option; }
    virtual void SetOption2(std::uint8_t option) { m_option2 = option; }
    virtual ~CQARNArcAxisGridTemplate() = default;

private:
    struct SQARNArcAxisGridTemplateParamSet {
        Owning<AxisGridParamMap> CentralAngles;
        Owning<AxisGridParamMap> Depths;
    };

    double m_doubleValue1 = 0;
    SQARNArcAxisGridOption m_option;
    std::uint8_t m_option1 = 0;
    std::uint8_t m_option2 = 0;
    SQARNArcAxisGridMode m_mode;
    SQARNArcAxisGridTemplateParamSet m_params;
};

}  // namespace QARN::Product
