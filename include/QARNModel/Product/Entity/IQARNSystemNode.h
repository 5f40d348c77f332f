#pragma once

#include <string>

namespace QARN::Product {

/// One named system of a building-services discipline.
class IQARNSystemNode {
public:
    virtual void FreeMyself() = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual void SetIntValue1(int value) = 0;
    virtual int GetIntValue1() const = 0;
    virtual void SetIntValue2(int value) = 0;
    virtual int GetIntValue2() const = 0;
    virtual void SetText1(const std::wstring& text) = 0;
    virtual const std::wstring& GetText1() const = 0;
    virtual void SetText2(const std::wstring& text) = 0;
    virtual std::wstring& GetText2() = 0;
    virtual void SetIntValue3(int value) = 0;
    virtual int GetIntValue3() const = 0;
    virtual void SetText3(const std::wstring& text) = 0;
    virtual std::wstring GetText3() const = 0;
    virtual void SetText4(const std::wstring& text) = 0;
    virtual std::wstring GetText4() const = 0;
    virtual ~IQARNSystemNode() = default;
};

}  // namespace QARN::Product
