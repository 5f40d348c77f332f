/*
 * Implements the keyed setters and getters for the seven tables of a project summary. Each public
 * method only picks its table; SetText and GetText do the work, so the tables share one rule: the
 * Invalid key is logged and refused.
 */
#include "Resource/ProjectInfo/QARNHandleProjectSummary.h"

#include "QARNModel/Refusal.h"
#include "Support/Lookup.h"

namespace QARN::ProjectInfoResource {
namespace {

// A default argument is evaluated at the call, so the site comes from the public setter and not
// from this helper.
bool SetText(SummaryTable& table, EQARNSummaryKey key, const std::wstring& text, CallSite site = CallSite::Here()) {
    if (key == EQARNSummaryKey::Invalid) {
        LogRefusal(Refusal::InvalidEnum, site);
        return false;
    }
    // A second text for a key replaces the first, and an empty text is stored like any other.
    table.insert_or_assign(key, text);
    return true;
}

// The result can refer to text inside the table, so a later SetText for that key shows through it.
// Copy it if it has to last.
const std::wstring& GetText(const SummaryTable& table, EQARNSummaryKey key, CallSite site = CallSite::Here()) {
    if (key == EQARNSummaryKey::Invalid) {
        LogRefusal(Refusal::InvalidEnum, site);
        return Empty<std::wstring>();
    }
    return OrEmpty(Find(table, key));
}

}  // namespace

// False means the Invalid key; the text itself isn't checked.
bool CQARNHandleProjectSummary::SetAuthorizedPeople(EQARNSummaryKey key, const std::wstring& text) {
    return SetText(m_data.AuthorizedPeople, key, text);
}

const std::wstring& CQARNHandleProjectSummary::GetAuthorizedPeople(EQARNSummaryKey key) const {
    return GetText(m_data.AuthorizedPeople, key);
}

// The date is plain text and isn't parsed, so its format is up to the caller.
bool CQARNHandleProjectSummary::SetAuthorizedDate(EQARNSummaryKey key, const std::wstring& text) {
    return SetText(m_data.AuthorizedDate, key, text);
}

const std::wstring& CQARNHandleProjectSummary::GetAuthorizedDate(EQARNSummaryKey key) const {
    return GetText(m_data.AuthorizedDate, key);
}

// Also kept as text: nothing here asks for digits.
bool CQARNHandleProjectSummary::SetNumOfCertificates(EQARNSummaryKey key, const std::wstring& text) {
    return SetText(m_data.NumOfCertificates, key, text);
}

const std::wstring& CQARNHandleProjectSummary::GetNumOfCertificates(EQARNSummaryKey key) const {
    return GetText(m_data.NumOfCertificates, key);
}

bool CQARNHandleProjectSummary::SetCheckedPeople(EQARNSummaryKey key, const std::wstring& text) {
    return SetText(m_data.CheckedPeople, key, text);
}

const std::wstring& CQARNHandleProjectSummary::GetCheckedPeople(EQARNSummaryKey key) const {
    return GetText(m_data.CheckedPeople, key);
}

bool CQARNHandleProjectSummary::SetCheckedTime(EQARNSummaryKey key, const std::wstring& text) {
    return SetText(m_data.CheckedTime, key, text);
}

const std::wstring& CQARNHandleProjectSummary::GetCheckedTime(EQARNSummaryKey key) const {
    return GetText(m_data.CheckedTime, key);
}

bool CQARNHandleProjectSummary::SetNumOfEnrollment(EQARNSummaryKey key, const std::wstring& text) {
    return SetText(m_data.NumOfEnrollment, key, text);
}

const std::wstring& CQARNHandleProjectSummary::GetNumOfEnrollment(EQARNSummaryKey key) const {
    return GetText(m_data.NumOfEnrollment, key);
}

// The tables are independent, so one key can have a remark here and no entry in the others.
bool CQARNHandleProjectSummary::SetRemarkInfo(EQARNSummaryKey key, const std::wstring& text) {
    return SetText(m_data.RemarkInfo, key, text);
}

const std::wstring& CQARNHandleProjectSummary::GetRemarkInfo(EQARNSummaryKey key) const {
    return GetText(m_data.RemarkInfo, key);
}

}  // namespace QARN::ProjectInfoResource
