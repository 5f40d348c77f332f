/*
 * Gives access to one stirrup text through an interface; the getter returns a mutable reference,
 * not a copy.
 */
#pragma once

#include <string>

namespace QARN::CalculationResource {

/// The project's stirrup setting.
class IQARNHandleGuJinSheZhi {
public:
    virtual void FreeMyself() = 0;
    virtual void SetGuJinSheZhi(const std::wstring& text) = 0;
    virtual std::wstring& GetGuJinSheZhi() = 0;
    virtual ~IQARNHandleGuJinSheZhi() = default;
};

}  // namespace QARN::CalculationResource
