/*
 * Gives abstract access to one text and one attribute word, both of which can also be changed in
 * place through the references their getters return.
 */
#pragma once

#include <cstdint>
#include <string>

namespace QARN::CalculationResource {

/// A template component's stirrup value.
class IQARNGuJinShuXing {
public:
    virtual void FreeMyself() = 0;
    virtual void SetGuJinValue(const std::wstring& value) = 0;
    virtual std::wstring& GetGuJinValue() = 0;
    virtual std::uint32_t& GetAttr() = 0;
    virtual void SetAttr(const std::uint32_t& attr) = 0;
    virtual ~IQARNGuJinShuXing() = default;
};

}  // namespace QARN::CalculationResource
