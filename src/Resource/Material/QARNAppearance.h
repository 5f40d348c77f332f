/*
 * Stores three colour groups and an embedded image info. A setter replaces its whole group at once
 * and the matching getter copies it out again, so one part cannot be changed alone.
 */
#pragma once

#include <tuple>

#include <QARNModel/Resource/Material/IQARNAppearance.h>

#include "Resource/Material/QARNImageInfo.h"

namespace QARN::MaterialResource {

class CQARNAppearance final : public IQARNAppearance {
public:
    void FreeMyself() override { delete this; }
    void SetColor1(bool flag, const SQARNColor& color, const std::wstring& text) override {
        m_group1 = {flag, color, text};
    }
    void GetColor1(bool& flag, SQARNColor& color, std::wstring& text) const override {
        // std::tie binds the caller's references, and the tuple assignment fills them by position,
        // so this order must match the one in SetColor1.
        std::tie(flag, color, text) = m_group1;
    }
    void SetColor2(std::uint32_t value, const SQARNColor& color) override { m_group2 = {value, color}; }
    void GetColor2(std::uint32_t& value, SQARNColor& color) const override { std::tie(value, color) = m_group2; }
    void SetColor3(std::uint32_t value, const SQARNColor& color) override { m_group3 = {value, color}; }
    void GetColor3(std::uint32_t& value, SQARNColor& color) const override { std::tie(value, color) = m_group3; }
    // Points into this object: it goes stale with the appearance and must not be released through
    // its own FreeMyself.
    IQARNImageInfo* GetImageInfo() override { return &m_imageInfo; }

private:
    // A tuple value-initialises its parts, so the flag reads false before the first SetColor1.
    std::tuple<bool, SQARNColor, std::wstring> m_group1;
    std::tuple<std::uint32_t, SQARNColor> m_group2;
    std::tuple<std::uint32_t, SQARNColor> m_group3;
    CQARNImageInfo m_imageInfo;
};

}  // namespace QARN::MaterialResource
