#pragma once

#include <cstdint>
#include <string>

#include <QARNModel/Resource/Material/IQARNImageInfo.h>
#include <QARNModel/Resource/Material/QARNColor.h>

namespace QARN::MaterialResource {

/// How a material looks: three colour groups and an image info. It lives as long as its material; never free either.
class IQARNAppearance {
public:
    virtual void FreeMyself() = 0;
    virtual void SetColor1(bool flag, const SQARNColor& color, const std::wstring& text) = 0;
    virtual void GetColor1(bool& flag, SQARNColor& color, std::wstring& text) const = 0;
    virtual void SetColor2(std::uint32_t value, const SQARNColor& color) = 0;
    virtual void GetColor2(std::uint32_t& value, SQARNColor& color) const = 0;
    virtual void SetColor3(std::uint32_t value, const SQARNColor& color) = 0;
    virtual void GetColor3(std::uint32_t& value, SQARNColor& color) const = 0;
    virtual IQARNImageInfo* GetImageInfo() = 0;
    virtual ~IQARNAppearance() = default;
};

}  // namespace QARN::MaterialResource
