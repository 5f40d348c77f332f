#pragma once

#include <map>
#include <string>
#include <vector>

#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

/// Pairs of texts by key, first key and second key.
using BaseMaoGuValMap = std::map<int, std::map<std::wstring, std::map<std::wstring, std::vector<TextPair>*>*>*>;

/// The table of basic anchorage values. It owns every level, and only ever grows.
class IQARNBaseMaoGuVal {
public:
    virtual void AddBaseMaoGuVal(int key, const std::wstring& firstKey, const std::wstring& secondKey,
                                 const std::wstring& first, const std::wstring& second) = 0;
    virtual BaseMaoGuValMap& GetBaseMaoGuValMap() = 0;
    virtual void FreeMyself() = 0;
    virtual ~IQARNBaseMaoGuVal() = default;
};

}  // namespace QARN::CalculationResource
