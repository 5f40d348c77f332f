/*
 * Keeps one edition record per integer key and fills it from two sides, creation data and
 * last-repair data. Either recording call makes the record if it is absent, so the two can come in
 * any order.
 */
#include "Interface/Project/QARNProjectEditionMgr.h"

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::Interface {

bool CQARNProjectEditionMgr::RecordCreatedInfo(int key, const std::wstring& text1, const std::wstring& text2,
                                               const std::wstring& text3) {
    if (key == kInvalidEditionKey) {
        LogRefusal(Refusal::InvalidEnum);
        return false;
    }
    // Just Created is assigned, so repair data already stored under the key stays. A repair call
    // followed by this one under the same key leaves one record with both parts.
    FindOrCreate(*m_editions, key, SQARNProjectEditionInfo{key}).Created = {text1, text2, text3};
    return true;
}

bool CQARNProjectEditionMgr::RecordLastRepairedInfo(int key, const std::wstring& text1, const std::wstring& text2,
                                                    const std::wstring& text3, EQARNPruductType product) {
    if (key == kInvalidEditionKey) {
        LogRefusal(Refusal::InvalidEnum);
        return false;
    }
    SQARNProjectEditionInfo& edition = FindOrCreate(*m_editions, key, SQARNProjectEditionInfo{key});
    edition.LastRepaired = {text1, text2, text3};
    edition.RepairingProduct = product;
    return true;
}

SQARNProjectEditionInfo* CQARNProjectEditionMgr::GetEditionInfo(int key) const {
    // The invalid key is not logged here, unlike in the recording calls.
    return Find(*m_editions, key);
}

bool CQARNProjectEditionMgr::RemoveEditionInfo(int key) {
    return Remove(*m_editions, key);
}

}  // namespace QARN::Interface
