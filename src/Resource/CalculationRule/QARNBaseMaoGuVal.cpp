/*
 * Files pairs of texts under three nested keys, creating missing levels on the way.
 */
#include "Resource/CalculationRule/QARNBaseMaoGuVal.h"

#include "Support/Containers.h"

namespace QARN::CalculationResource {

void CQARNBaseMaoGuVal::AddBaseMaoGuVal(int key, const std::wstring& firstKey, const std::wstring& secondKey,
                                        const std::wstring& first, const std::wstring& second) {
    // Two calls with the same keys and texts store two pairs, since nothing looks for duplicates.
    FindOrCreate(FindOrCreate(FindOrCreate(*m_values, key), firstKey), secondKey).emplace_back(first, second);
}

}  // namespace QARN::CalculationResource
