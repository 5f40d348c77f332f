/*
 * Keeps lists of texts by key in two maps; a selector picks the map.
 */
#include "Resource/QingDanDingE/QARNBillQuotaReference.h"

#include <cstddef>

#include "Support/Lookup.h"

namespace QARN::QingDanDingEResource {
namespace {

// Zero picks the first map, any other number the second: 1, 7 and -1 all give 1, so the index
// stays inside the array.
std::size_t IndexOf(int selector) {
    return selector == 0 ? 0 : 1;
}

}  // namespace

std::vector<std::wstring> CQARNBillQuotaReference::GetReference(int selector, const std::wstring& key) const {
    return OrEmpty(Find(m_maps[IndexOf(selector)], key));
}

TextListMap& CQARNBillQuotaReference::GetReferenceMap(int selector) {
    return m_maps[IndexOf(selector)];
}

void CQARNBillQuotaReference::SetReference(int selector, const std::wstring& key,
                                           const std::vector<std::wstring>& values) {
    GetReferenceMap(selector).insert_or_assign(key, values);
}

void CQARNBillQuotaReference::CopyTo(IQARNBillQuotaReference* destination) const {
    // Copying onto itself would write to the maps while they are being walked.
    if (!destination || destination == this) {
        return;
    }
    // Merges: the destination isn't cleared first.
    for (const int selector : {0, 1}) {
        for (const auto& [key, values] : m_maps[IndexOf(selector)]) {
            destination->SetReference(selector, key, values);
        }
    }
}

}  // namespace QARN::QingDanDingEResource
