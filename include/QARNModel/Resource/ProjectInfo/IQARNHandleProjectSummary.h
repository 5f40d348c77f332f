/*
 * Gives the host one abstract object through which it reads and writes the texts that describe a
 * project. A single text has a setter and a getter that returns a mutable reference, so it can
 * also be edited in place. Keyed texts go through a setter, a const lookup of one key, and access
 * to the whole map. The tables share the key type but are separate, so one key can have a text in
 * some and none in others.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace QARN::ProjectInfoResource {

/// The key of a summary table. Every value but `Invalid` is the host's to use.
enum class EQARNSummaryKey : std::int32_t {
    // The fixed underlying type lets the host cast any 32-bit number to a key, for example
    // static_cast<EQARNSummaryKey>(3). The map sorts by that number, so 3 comes before 10.
    Invalid = -1,
};

using SummaryTable = std::map<EQARNSummaryKey, std::wstring>;

/// The project summary: free texts, and seven tables of texts. Setting overwrites, and a missing key gives an empty
/// text. The key `Invalid` is logged and refused.
class IQARNHandleProjectSummary {
public:
    virtual void FreeMyself() = 0;
    virtual void SetSummaryText2(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText2() = 0;
    virtual void SetSummaryText5(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText5() = 0;
    virtual void SetSummaryText6(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText6() = 0;
    virtual void SetSummaryText11(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText11() = 0;
    virtual void SetSummaryText12(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText12() = 0;
    virtual void SetSummaryText13(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText13() = 0;
    virtual void SetSummaryText14(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText14() = 0;
    virtual void SetSummaryText15(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText15() = 0;
    virtual void SetSummaryText16(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText16() = 0;
    virtual void SetSummaryText17(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText17() = 0;
    virtual bool SetAuthorizedPeople(EQARNSummaryKey key, const std::wstring& text) = 0;
    virtual const std::wstring& GetAuthorizedPeople(EQARNSummaryKey key) const = 0;
    // Changes made through this reference bypass the setter and its key check. Indexing the map
    // with [] also inserts an empty text for an absent key, so use the const lookup for mere
    // reading.
    virtual SummaryTable& GetAuthorizedPeopleMap() = 0;
    virtual bool SetAuthorizedDate(EQARNSummaryKey key, const std::wstring& text) = 0;
    virtual const std::wstring& GetAuthorizedDate(EQARNSummaryKey key) const = 0;
    virtual SummaryTable& GetAuthorizedDateMap() = 0;
    virtual bool SetNumOfCertificates(EQARNSummaryKey key, const std::wstring& text) = 0;
    // Here the map accessor precedes the lookup, unlike in the other tables. Virtual calls usually
    // go by slot number, so swapping the two would break callers that are not rebuilt.
    virtual SummaryTable& GetNumOfCertificatesMap() = 0;
    virtual const std::wstring& GetNumOfCertificates(EQARNSummaryKey key) const = 0;
    virtual bool SetCheckedPeople(EQARNSummaryKey key, const std::wstring& text) = 0;
    virtual const std::wstring& GetCheckedPeople(EQARNSummaryKey key) const = 0;
    virtual SummaryTable& GetCheckedPeopleMap() = 0;
    virtual bool SetCheckedTime(EQARNSummaryKey key, const std::wstring& text) = 0;
    virtual const std::wstring& GetCheckedTime(EQARNSummaryKey key) const = 0;
    virtual SummaryTable& GetCheckedTimeMap() = 0;
    virtual bool SetNumOfEnrollment(EQARNSummaryKey key, const std::wstring& text) = 0;
    virtual const std::wstring& GetNumOfEnrollment(EQARNSummaryKey key) const = 0;
    virtual SummaryTable& GetNumOfEnrollmentMap() = 0;
    virtual bool SetRemarkInfo(EQARNSummaryKey key, const std::wstring& text) = 0;
    virtual const std::wstring& GetRemarkInfo(EQARNSummaryKey key) const = 0;
    virtual SummaryTable& GetRemarkInfoMap() = 0;
    // The numbering jumps back here. Declaration order fixes the virtual slots, so sorting these
    // methods by number would change the binary interface.
    virtual void SetSummaryText3(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText3() = 0;
    virtual void SetSummaryText4(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText4() = 0;
    virtual void SetSummaryText7(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText7() = 0;
    virtual void SetSummaryText8(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText8() = 0;
    virtual void SetSummaryText9(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText9() = 0;
    virtual void SetSummaryText10(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText10() = 0;
    virtual void SetSummaryText18(const std::wstring& text) = 0;
    virtual std::wstring& GetSummaryText18() = 0;
    virtual ~IQARNHandleProjectSummary() = default;
};

}  // namespace QARN::ProjectInfoResource
