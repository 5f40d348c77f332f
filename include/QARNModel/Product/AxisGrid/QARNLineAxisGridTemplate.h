#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/AxisGrid/QARNAxisGridTemplate.h>

namespace QARN::Product {

struct SQARNLineAxisGridFlags {
    bool Flag1 = true;
    bool Flag2 = true;
    bool Flag3 = true;
    bool Flag4 = true;
};

/// The template of a straight axis grid: rows of the kinds 0 to 3. Other kinds are refused silently.
class QARN_API CQARNLineAxisGridTemplate final : public CQARNAxisGridTemplate {
public:
    CQARNLineAxisGridTemplate() = default;
    CQARNLineAxisGridTemplate(const std::wstring& id, const std::wstring& name) : CQARNAxisGridTemplate(id, name) {}

    void FreeMyself() override;
    EQARNAxisGridTemplateType GetAxisGridTemplateType() const override { return EQARNAxisGridTemplateType::Line; }

    virtual void SetDoubleValue1(double value) { m_doubleValue1 = value; }
    virtual double GetDoubleValue1() const { return m_doubleValue1; }
    virtual void SetDoubleValue2(double value) { m_doubleValue2 = value; }
    virtual double GetDoubleValue2() const { return m_doubleValue2; }
    virtual void SetLineFlags(const SQARNLineAxisGridFlags& flags) { m_flags = flags; }
    virtual void GetLineFlags(SQARNLineAxisGridFlags& flags) const { flags = m_flags; }
    virtual bool StoreParamSetOfAxisGrid(std::uint32_t kind, std::uint32_t serial, SQARNAxisGridParamRecord* record);
    virtual SQARNAxisGridParamRecord* GetParamSetOfAxisGrid(std::uint32_t kind, std::uint32_t serial) const;

    /// The rows of kind 3 answer for every unknown kind.
    virtual AxisGridParamMap& GetParamSetsOfAxisGrid(std::uint32_t kind);
    virtual bool RemoveParamSetOfAxisGrid(std::uint32_t kind, std::uint32_t serial);

    /// Here `Value1` and `Value3` start at 1.
    virtual SQARNAxisGridParamRecord* OnCreateParamSetOfAxisGrid() const;
    virtual std::uint8_t GetOption1() const { return m_option1; }
    virtual std::uint8_t GetOption2() const { return m_option2; }
    virtual void SetOption1(std::uint8_t option) { m_option1 = option; }
    virtual void SetOption2(std::uint8_t option) { m_option2 = option; }
    virtual ~CQARNLineAxisGridTemplate() = default;

private:
    using SQARNAxisGridTemplateParamSet = std::array<Owning<AxisGridParamMap>, 4>;

    double m_doubleValue1 = 0;
    double m_doubleValue2 = 0;
    std::uint8_t m_option1 = 0;
    std::uint8_t m_option2 = 0;
    SQARNLineAxisGridFlags m_flags;
    SQARNAxisGridTemplateParamSet m_paramsOfKind;
};

}  // namespace QARN::Product
