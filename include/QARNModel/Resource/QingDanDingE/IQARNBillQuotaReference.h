#pragma once

#include <string>
#include <vector>

#include <QARNModel/Values.h>

namespace QARN::QingDanDingEResource {

/// A component's references to bill and quota items: lists of texts by key, in two maps.
/// Selector 0 picks the first map, and every other value the second.
class IQARNBillQuotaReference {
public:
    virtual void FreeMyself() = 0;

    /// Empty when the key is absent.
    virtual std::vector<std::wstring> GetReference(int selector, const std::wstring& key) const = 0;
    virtual TextListMap& GetReferenceMap(int selector) = 0;
    virtual void SetReference(int selector, const std::wstring& key, const std::vector<std::wstring>& values) = 0;

    /// Merges into `destination`, overwriting equal keys.
    virtual void CopyTo(IQARNBillQuotaReference* destination) const = 0;
    virtual ~IQARNBillQuotaReference() = default;
};

}  // namespace QARN::QingDanDingEResource
