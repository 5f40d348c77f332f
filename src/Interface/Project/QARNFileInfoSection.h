/*
 * Stores seven text strings, three date numbers and three time numbers in one private record. Each
 * string has a setter that copies the text and a getter that returns the stored string by
 * reference. The values live in m_info, so a new section starts from the defaults given in its
 * type.
 */
#pragma once

#include <array>

#include <QARNModel/Interface/Project/IQARNFileInfoSection.h>

namespace QARN::Interface {

class CQARNFileInfoSection final : public IQARNFileInfoSection {
public:
    void FreeMyself() override { delete this; }
    void SetInfoString1(const std::wstring& text) override { m_info.InfoString1 = text; }
    // The reference stays tied to the member: a caller who needs the old text after SetInfoString1
    // must copy it first. The other InfoString getters work alike.
    const std::wstring& GetInfoString1() const override { return m_info.InfoString1; }
    void SetInfoString2(const std::wstring& text) override { m_info.InfoString2 = text; }
    const std::wstring& GetInfoString2() const override { return m_info.InfoString2; }
    void SetInfoString3(const std::wstring& text) override { m_info.InfoString3 = text; }
    const std::wstring& GetInfoString3() const override { return m_info.InfoString3; }
    void SetInfoString4(const std::wstring& text) override { m_info.InfoString4 = text; }
    const std::wstring& GetInfoString4() const override { return m_info.InfoString4; }
    void SetInfoString5(const std::wstring& text) override { m_info.InfoString5 = text; }
    const std::wstring& GetInfoString5() const override { return m_info.InfoString5; }
    void SetInfoString6(const std::wstring& text) override { m_info.InfoString6 = text; }
    const std::wstring& GetInfoString6() const override { return m_info.InfoString6; }
    void SetInfoString7(const std::wstring& text) override { m_info.InfoString7 = text; }
    const std::wstring& GetInfoString7() const override { return m_info.InfoString7; }
    // Replaces all three numbers together, in argument order and with no range check.
    void SetDateParts(int part1, int part2, int part3) override { m_info.DateParts = {part1, part2, part3}; }
    std::wstring GetDateText() const override { return {}; }
    void SetTimeParts(int part1, int part2, int part3) override { m_info.TimeParts = {part1, part2, part3}; }
    std::wstring GetTimeText() const override { return {}; }
    std::wstring GetDateTimeText() const override { return {}; }

private:
    struct SQARNFileInfo {
        std::wstring InfoString1;
        std::wstring InfoString2;
        std::wstring InfoString3;
        std::wstring InfoString4;
        std::wstring InfoString5;
        std::wstring InfoString6;
        std::wstring InfoString7;
        // A section whose date was never set holds 1, 1 and 1900 rather than zeros.
        std::array<int, 3> DateParts{1, 1, 1900};
        // The empty braces set all three elements to 0; without them a default-initialised record
        // could hold indeterminate values.
        std::array<int, 3> TimeParts{};
    };

    SQARNFileInfo m_info;
};

}  // namespace QARN::Interface
