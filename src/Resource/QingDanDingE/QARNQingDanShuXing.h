/*
 * Declares the set that can hold other sets. It keeps its children as plain pointers, which the
 * destructor has to release, and its characters in an Owning list. The const getters return copies
 * of both lists: changing a returned vector leaves the set alone, while the records and sets it
 * points to are the live ones.
 */
#pragma once

#include <string>
#include <vector>

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/QingDanDingE/IQARNQingDanDingEShuXing.h>

#include "Resource/QingDanDingE/QARNQingDanDingEShuXing.h"

namespace QARN::QingDanDingEResource {

/// A bill set.
class CQARNQingDanShuXing final : public CQARNQingDanDingEShuXing {
public:
    using CQARNQingDanDingEShuXing::CQARNQingDanDingEShuXing;
    // Inside a destructor the virtual call resolves to this class's own version, and m_children is
    // still alive at this point.
    ~CQARNQingDanShuXing() override { RemoveAllChildren(); }

    bool AddChild(IQARNQingDanDingEShuXing* child) override;
    IQARNQingDanDingEShuXing* GetChildByID(const std::wstring& id) const override;
    std::vector<IQARNQingDanDingEShuXing*> GetChildren() const override { return m_children; }
    bool RemoveChildByID(const std::wstring& id) override;
    void RemoveAllChildren() override;
    bool HasChildren() const override { return !m_children.empty(); }
    bool IsExistChild(const std::wstring& id) const override;
    bool AddCalcuItemCharacter(const std::wstring& text1, const std::wstring& key, const std::wstring& text3) override;
    void SetExtraText(const std::wstring& text) override { m_extraText = text; }
    std::wstring GetExtraText() const override { return m_extraText; }
    std::vector<SQARNCalcuItemCharacter*> GetCalcuItemCharacters() const override { return *m_characters; }
    bool RemoveCalcuItemCharacter(const std::wstring& key) override;
    void ClearCalcuItemCharacters() override { m_characters.Clear(); }
    IQARNQingDanDingEShuXing* OnCreateDingEShuXing(const std::wstring& id) override;
    // CopyContent and CopyTo test this value before they write characters, extra text or children
    // to a destination.
    EQARNShuXingType GetShuXingType() const override { return EQARNShuXingType::QingDan; }
    void CopyTo(IQARNQingDanDingEShuXing* destination) const override;

private:
    static std::vector<IQARNQingDanDingEShuXing*>* ChildrenOf(IQARNQingDanDingEShuXing& set);

    Owning<std::vector<SQARNCalcuItemCharacter*>> m_characters;
    std::wstring m_extraText;
    std::vector<IQARNQingDanDingEShuXing*> m_children;
};

}  // namespace QARN::QingDanDingEResource
