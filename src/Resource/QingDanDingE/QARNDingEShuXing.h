/*
 * Adds an owner and extra information to the common set class and reports its type as DingE.
 */
#pragma once

#include <string>

#include <QARNModel/Resource/QingDanDingE/IQARNQingDanDingEShuXing.h>

#include "Resource/QingDanDingE/QARNQingDanDingEShuXing.h"

namespace QARN::QingDanDingEResource {

/// A quota set.
class CQARNDingEShuXing final : public CQARNQingDanDingEShuXing {
public:
    CQARNDingEShuXing(const std::wstring& id, IQARNQingDanDingEShuXing* owner)
        : CQARNQingDanDingEShuXing(id), m_owner(owner) {}

    IQARNQingDanDingEShuXing* GetOwner() const override { return m_owner; }
    EQARNShuXingType GetShuXingType() const override { return EQARNShuXingType::DingE; }
    void SetExtraInfo(const SQARNDingEExtraInfo& info) override { m_extraInfo = info; }
    SQARNDingEExtraInfo* GetExtraInfo() override { return &m_extraInfo; }

private:
    // Fixed at construction, may be null, and isn't freed by this class.
    IQARNQingDanDingEShuXing* m_owner;
    // GetExtraInfo points straight at this member, so the pointer is valid only as long as the
    // set.
    SQARNDingEExtraInfo m_extraInfo;
};

}  // namespace QARN::QingDanDingEResource
