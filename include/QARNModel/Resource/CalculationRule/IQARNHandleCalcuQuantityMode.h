#pragma once

#include <cstdint>
#include <string>

namespace QARN::CalculationResource {

/// The mode of the quantity calculation with its texts, some of them in the groups 0 and 1.
/// Setting another group changes nothing.
class IQARNHandleCalcuQuantityMode {
public:
    virtual void FreeMyself() = 0;

    /// The mode starts at 2.
    virtual void SetCalcuQuantityMode(std::uint32_t value) = 0;
    virtual std::uint32_t GetCalcuQuantityMode() const = 0;
    virtual void SetQuantityModeTexts(const std::wstring& text1, const std::wstring& text2,
                                      const std::wstring& text3) = 0;
    virtual void GetQuantityModeTexts(std::wstring& text1, std::wstring& text2, std::wstring& text3) const = 0;
    virtual void SetQuantityModeText(const std::wstring& text) = 0;
    virtual std::wstring& GetQuantityModeText() = 0;
    virtual void SetQuantityModeGroup(int index, const std::wstring& text1, const std::wstring& text2,
                                      const std::wstring& text3, const std::wstring& text4) = 0;

    /// Another group empties the first two texts and leaves the last two unchanged.
    virtual void GetQuantityModeGroup(int index, std::wstring& text1, std::wstring& text2, std::wstring& text3,
                                      std::wstring& text4) const = 0;
    virtual void SetQuantityModeGroupText(int index, const std::wstring& text) = 0;

    /// Empty for another group.
    virtual std::wstring GetQuantityModeGroupText(int index) const = 0;
    virtual ~IQARNHandleCalcuQuantityMode() = default;
};

}  // namespace QARN::CalculationResource
