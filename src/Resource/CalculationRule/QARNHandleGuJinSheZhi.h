/*
 * Stores one text setting, which the setter replaces as a whole and the getter returns by
 * reference, so callers can also edit it in place.
 */
#pragma once

#include <QARNModel/Resource/CalculationRule/IQARNHandleGuJinSheZhi.h>

namespace QARN::CalculationResource {

class CQARNHandleGuJinSheZhi final : public IQARNHandleGuJinSheZhi {
public:
    void FreeMyself() override { delete this; }
    void SetGuJinSheZhi(const std::wstring& text) override { m_setting = text; }
    std::wstring& GetGuJinSheZhi() override { return m_setting; }

private:
    std::wstring m_setting;
};

}  // namespace QARN::CalculationResource
