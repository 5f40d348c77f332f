/*
 * Holds a project summary in memory: seventeen free texts and seven tables of texts by key. The
 * free texts are set and read inline without a check, while the keyed setters and getters sit in
 * the source file and refuse the Invalid key. The free text getters and the Map getters return
 * references to the stored members, so a caller can change the summary without going through a
 * setter.
 */
#pragma once

#include <QARNModel/Resource/ProjectInfo/IQARNHandleProjectSummary.h>

namespace QARN::ProjectInfoResource {

class CQARNHandleProjectSummary final : public IQARNHandleProjectSummary {
public:
    // The object must come from new. After this call neither the pointer nor a reference taken
    // from a getter may be used.
    void FreeMyself() override { delete this; }
    // Copies the text; an empty one is accepted and clears the field.
    void SetSummaryText2(const std::wstring& text) override { m_data.SummaryText2 = text; }
    // Refers to the member itself: assigning to the result does the same as the setter, and a
    // later setter call shows through a reference kept from here.
    std::wstring& GetSummaryText2() override { return m_data.SummaryText2; }
    void SetSummaryText5(const std::wstring& text) override { m_data.SummaryText5 = text; }
    std::wstring& GetSummaryText5() override { return m_data.SummaryText5; }
    void SetSummaryText6(const std::wstring& text) override { m_data.SummaryText6 = text; }
    std::wstring& GetSummaryText6() override { return m_data.SummaryText6; }
    void SetSummaryText11(const std::wstring& text) override { m_data.SummaryText11 = text; }
    std::wstring& GetSummaryText11() override { return m_data.SummaryText11; }
    void SetSummaryText12(const std::wstring& text) override { m_data.SummaryText12 = text; }
    std::wstring& GetSummaryText12() override { return m_data.SummaryText12; }
    void SetSummaryText13(const std::wstring& text) override { m_data.SummaryText13 = text; }
    std::wstring& GetSummaryText13() override { return m_data.SummaryText13; }
    void SetSummaryText14(const std::wstring& text) override { m_data.SummaryText14 = text; }
    std::wstring& GetSummaryText14() override { return m_data.SummaryText14; }
    void SetSummaryText15(const std::wstring& text) override { m_data.SummaryText15 = text; }
    std::wstring& GetSummaryText15() override { return m_data.SummaryText15; }
    void SetSummaryText16(const std::wstring& text) override { m_data.SummaryText16 = text; }
    std::wstring& GetSummaryText16() override { return m_data.SummaryText16; }
    void SetSummaryText17(const std::wstring& text) override { m_data.SummaryText17 = text; }
    std::wstring& GetSummaryText17() override { return m_data.SummaryText17; }
    bool SetAuthorizedPeople(EQARNSummaryKey key, const std::wstring& text) override;
    // Read-only, unlike the table getter below, and as a const method it adds no entry for a key
    // that was never set.
    const std::wstring& GetAuthorizedPeople(EQARNSummaryKey key) const override;
    // Gives the live table. Writing to it bypasses the key check in SetAuthorizedPeople, and an
    // entry put under the Invalid key can't be read back with GetAuthorizedPeople, which refuses
    // that key.
    SummaryTable& GetAuthorizedPeopleMap() override { return m_data.AuthorizedPeople; }
    bool SetAuthorizedDate(EQARNSummaryKey key, const std::wstring& text) override;
    const std::wstring& GetAuthorizedDate(EQARNSummaryKey key) const override;
    SummaryTable& GetAuthorizedDateMap() override { return m_data.AuthorizedDate; }
    bool SetNumOfCertificates(EQARNSummaryKey key, const std::wstring& text) override;
    // To remove a certificate entry, erase it from this table; SetNumOfCertificates with an empty
    // text keeps the key.
    SummaryTable& GetNumOfCertificatesMap() override { return m_data.NumOfCertificates; }
    const std::wstring& GetNumOfCertificates(EQARNSummaryKey key) const override;
    bool SetCheckedPeople(EQARNSummaryKey key, const std::wstring& text) override;
    const std::wstring& GetCheckedPeople(EQARNSummaryKey key) const override;
    SummaryTable& GetCheckedPeopleMap() override { return m_data.CheckedPeople; }
    bool SetCheckedTime(EQARNSummaryKey key, const std::wstring& text) override;
    const std::wstring& GetCheckedTime(EQARNSummaryKey key) const override;
    SummaryTable& GetCheckedTimeMap() override { return m_data.CheckedTime; }
    bool SetNumOfEnrollment(EQARNSummaryKey key, const std::wstring& text) override;
    const std::wstring& GetNumOfEnrollment(EQARNSummaryKey key) const override;
    SummaryTable& GetNumOfEnrollmentMap() override { return m_data.NumOfEnrollment; }
    bool SetRemarkInfo(EQARNSummaryKey key, const std::wstring& text) override;
    const std::wstring& GetRemarkInfo(EQARNSummaryKey key) const override;
    SummaryTable& GetRemarkInfoMap() override { return m_data.RemarkInfo; }
    // Overrides may stand in any order, so texts 3, 4, 7 to 10 and 18 can follow the table methods
    // without any effect on callers.
    void SetSummaryText3(const std::wstring& text) override { m_data.SummaryText3 = text; }
    std::wstring& GetSummaryText3() override { return m_data.SummaryText3; }
    void SetSummaryText4(const std::wstring& text) override { m_data.SummaryText4 = text; }
    std::wstring& GetSummaryText4() override { return m_data.SummaryText4; }
    void SetSummaryText7(const std::wstring& text) override { m_data.SummaryText7 = text; }
    std::wstring& GetSummaryText7() override { return m_data.SummaryText7; }
    void SetSummaryText8(const std::wstring& text) override { m_data.SummaryText8 = text; }
    std::wstring& GetSummaryText8() override { return m_data.SummaryText8; }
    void SetSummaryText9(const std::wstring& text) override { m_data.SummaryText9 = text; }
    std::wstring& GetSummaryText9() override { return m_data.SummaryText9; }
    void SetSummaryText10(const std::wstring& text) override { m_data.SummaryText10 = text; }
    std::wstring& GetSummaryText10() override { return m_data.SummaryText10; }
    void SetSummaryText18(const std::wstring& text) override { m_data.SummaryText18 = text; }
    std::wstring& GetSummaryText18() override { return m_data.SummaryText18; }

private:
    // Groups all the state, so a new text or table needs a member here as well as its accessors
    // above.
    struct SQARNProjectSummaryData {
        // The numbering starts at 2; this class has no text with number 1.
        std::wstring SummaryText2;
        std::wstring SummaryText3;
        std::wstring SummaryText4;
        std::wstring SummaryText5;
        std::wstring SummaryText6;
        std::wstring SummaryText7;
        std::wstring SummaryText8;
        std::wstring SummaryText9;
        std::wstring SummaryText10;
        std::wstring SummaryText11;
        std::wstring SummaryText12;
        std::wstring SummaryText13;
        std::wstring SummaryText14;
        std::wstring SummaryText15;
        std::wstring SummaryText16;
        std::wstring SummaryText17;
        std::wstring SummaryText18;
        // The tables start without entries. To tell a key that was never set from one set to an
        // empty text, look in the table itself.
        SummaryTable AuthorizedPeople;
        SummaryTable AuthorizedDate;
        SummaryTable NumOfCertificates;
        SummaryTable CheckedPeople;
        SummaryTable CheckedTime;
        SummaryTable NumOfEnrollment;
        SummaryTable RemarkInfo;
    };

    // Held by value, so it goes away together with the object.
    SQARNProjectSummaryData m_data;
};

}  // namespace QARN::ProjectInfoResource
