/*
 * Holds a company logo's name and two lists of records in one private struct, and stores what it
 * is given without checks.
 */
#pragma once

#include <QARNModel/Product/Setting/IQARNCompanyLogo.h>

namespace QARN::Product {

class CQARNCompanyLogo final : public IQARNCompanyLogo {
public:
    void FreeMyself() override { delete this; }
    void SetLogoRecordsA(const std::vector<SQARNLogoRecordA>& records) override { m_data.LogoRecordsA = records; }
    // Gives the stored list itself, so the caller can edit records in place, and a later
    // SetLogoRecordsA changes what this reference shows. GetName returns a copy instead.
    std::vector<SQARNLogoRecordA>& GetLogoRecordsA() override { return m_data.LogoRecordsA; }
    void SetLogoRecordsB(const std::vector<SQARNLogoRecordB>& records) override { m_data.LogoRecordsB = records; }
    std::vector<SQARNLogoRecordB>& GetLogoRecordsB() override { return m_data.LogoRecordsB; }
    void SetName(const std::wstring& name) override { m_data.Name = name; }
    std::wstring GetName() const override { return m_data.Name; }

private:
    struct SQARNCompanyLogoData {
        std::vector<SQARNLogoRecordA> LogoRecordsA;
        std::vector<SQARNLogoRecordB> LogoRecordsB;
        std::wstring Name;
    };

    SQARNCompanyLogoData m_data;
};

}  // namespace QARN::Product
