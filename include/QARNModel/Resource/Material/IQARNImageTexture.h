/*
 * Describes a texture by a name, three further texts, a colour and a flag. The texts come back by
 * value, so an edit to a result reaches the texture only through a setter. A clone is a second
 * object with its own lifetime.
 */
#pragma once

#include <string>

#include <QARNModel/Resource/Material/QARNColor.h>

namespace QARN::MaterialResource {

class IQARNImageTexture {
public:
    virtual void FreeMyself() = 0;
    virtual std::wstring GetName() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual void SetText2(const std::wstring& text) = 0;
    virtual std::wstring GetText2() const = 0;
    virtual void SetText3(const std::wstring& text) = 0;
    virtual std::wstring GetText3() const = 0;
    virtual void SetText4(const std::wstring& text) = 0;
    virtual std::wstring GetText4() const = 0;
    virtual void SetColor(const SQARNColor& color) = 0;
    // Writes the colour into the caller's variable instead of returning it.
    virtual void GetColor(SQARNColor& color) const = 0;
    virtual void SetFlag(bool flag) = 0;
    virtual bool GetFlag() const = 0;

    /// The caller owns the copy.
    virtual IQARNImageTexture* Clone() const = 0;
    virtual ~IQARNImageTexture() = default;
};

}  // namespace QARN::MaterialResource
