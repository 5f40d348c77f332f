#pragma once

#include <string>

namespace QARN::Interface {

/// What describes the project's file. The date and the time can be set but not read: their three texts are always
/// empty.
class IQARNFileInfoSection {
public:
    virtual void FreeMyself() = 0;
    virtual void SetInfoString1(const std::wstring& text) = 0;
    virtual const std::wstring& GetInfoString1() const = 0;
    virtual void SetInfoString2(const std::wstring& text) = 0;
    virtual const std::wstring& GetInfoString2() const = 0;
    virtual void SetInfoString3(const std::wstring& text) = 0;
    virtual const std::wstring& GetInfoString3() const = 0;
    virtual void SetInfoString4(const std::wstring& text) = 0;
    virtual const std::wstring& GetInfoString4() const = 0;
    virtual void SetInfoString5(const std::wstring& text) = 0;
    virtual const std::wstring& GetInfoString5() const = 0;
    virtual void SetInfoString6(const std::wstring& text) = 0;
    virtual const std::wstring& GetInfoString6() const = 0;
    virtual void SetInfoString7(const std::wstring& text) = 0;
    virtual const std::wstring& GetInfoString7() const = 0;
    virtual void SetDateParts(int part1, int part2, int part3) = 0;
    virtual std::wstring GetDateText() const = 0;
    virtual void SetTimeParts(int part1, int part2, int part3) = 0;
    virtual std::wstring GetTimeText() const = 0;
    virtual std::wstring GetDateTimeText() const = 0;
    virtual ~IQARNFileInfoSection() = default;
};

}  // namespace QARN::Interface
