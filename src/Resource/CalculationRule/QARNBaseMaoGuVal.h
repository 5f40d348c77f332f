/*
 * Holds pairs of texts in a map nested by one number and two texts.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/CalculationRule/IQARNBaseMaoGuVal.h>

namespace QARN::CalculationResource {

class CQARNBaseMaoGuVal final : public IQARNBaseMaoGuVal {
public:
    void AddBaseMaoGuVal(int key, const std::wstring& firstKey, const std::wstring& secondKey,
                         const std::wstring& first, const std::wstring& second) override;
    // Gives the stored map itself, so callers can change or remove entries without
    // AddBaseMaoGuVal.
    BaseMaoGuValMap& GetBaseMaoGuValMap() override { return *m_values; }
    void FreeMyself() override { delete this; }

private:
    Owning<BaseMaoGuValMap> m_values;
};

}  // namespace QARN::CalculationResource
