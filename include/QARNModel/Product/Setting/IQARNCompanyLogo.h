/*
 * Gives abstract access to a name and two independent lists of records, which setters take whole
 * and getters expose by reference for changes in place.
 */
#pragma once

#include <string>
#include <vector>

#include <QARNModel/Values.h>

namespace QARN::Product {

struct SQARNLogoRecordA {
    std::wstring Text{};
    // A vector, so the pairs keep their order and may repeat.
    std::vector<TextPair> Pairs{};
};

struct SQARNLogoRecordB {
    std::wstring Text1{};
    std::wstring Text2{};
    TextMap Values{};
};

class IQARNCompanyLogo {
public:
    virtual void FreeMyself() = 0;
    virtual void SetLogoRecordsA(const std::vector<SQARNLogoRecordA>& records) = 0;
    virtual std::vector<SQARNLogoRecordA>& GetLogoRecordsA() = 0;
    virtual void SetLogoRecordsB(const std::vector<SQARNLogoRecordB>& records) = 0;
    virtual std::vector<SQARNLogoRecordB>& GetLogoRecordsB() = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual std::wstring GetName() const = 0;

protected:
    // Protected and not virtual: `delete` through this interface does not compile, which leaves
    // `FreeMyself`.
    ~IQARNCompanyLogo() = default;
};

}  // namespace QARN::Product
