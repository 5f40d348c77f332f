/*
 * Describes an image by two texts, a flag and a number, all read back by value, so changing a
 * result leaves the info as it was.
 */
#pragma once

#include <cstdint>
#include <string>

namespace QARN::MaterialResource {

class IQARNImageInfo {
public:
    virtual void SetText1(const std::wstring& text) = 0;
    virtual std::wstring GetText1() const = 0;
    virtual void SetFlag(bool flag) = 0;
    virtual bool GetFlag() const = 0;
    virtual void SetText2(const std::wstring& text) = 0;
    virtual std::wstring GetText2() const = 0;
    virtual void SetValue(std::uint32_t value) = 0;
    virtual std::uint32_t GetValue() const = 0;

    /// The caller owns the copy.
    virtual IQARNImageInfo* Clone() const = 0;
    // Not for an info got from an appearance, which lives as long as its material.
    virtual void FreeMyself() = 0;
    virtual ~IQARNImageInfo() = default;
};

}  // namespace QARN::MaterialResource
