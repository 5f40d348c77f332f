/*
 * Holds the state common to property sets and answers the rest of the interface as a set without
 * children, calculation characters or extra info would. Derived classes override what they
 * support, as CQARNQingDanShuXing does for children and characters, and supply the type of the
 * set. Many getters hand out references to the fields themselves, so a caller can change a value
 * without its setter, and such a reference lasts only as long as the set. FreeMyself deletes the
 * object, which must therefore come from new.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/QingDanDingE/IQARNQingDanDingEShuXing.h>

namespace QARN::QingDanDingEResource {

class CQARNQingDanDingEShuXing : public IQARNQingDanDingEShuXing {
public:
    explicit CQARNQingDanDingEShuXing(const std::wstring& id);

    void FreeMyself() override { delete this; }
    const std::wstring& GetID() const override { return m_id; }
    void SetAttrText1(const std::wstring& text) override { m_attrText1 = text; }
    std::wstring& GetAttrText1() override { return m_attrText1; }
    void SetAttrText2(const std::wstring& text) override { m_attrText2 = text; }
    std::wstring& GetAttrText2() override { return m_attrText2; }
    void SetAttrText3(const std::wstring& text) override { m_attrText3 = text; }
    std::wstring& GetAttrText3() override { return m_attrText3; }
    void SetAttrText4(const std::wstring& text) override { m_attrText4 = text; }
    std::wstring& GetAttrText4() override { return m_attrText4; }
    void SetAttrText5(const std::wstring& text) override { m_attrText5 = text; }
    std::wstring& GetAttrText5() override { return m_attrText5; }
    void SetAttrText6(const std::wstring& text) override { m_attrText6 = text; }
    std::wstring& GetAttrText6() override { return m_attrText6; }
    void SetKindAndPairs(const SQARNQingDanDingEKind& kind) override { m_kind = kind; }
    SQARNQingDanDingEKind& GetKindAndPairs() override { return m_kind; }
    bool AddAccessoryMeasureItem(const SQARNAccessoryMeasureItem& item) override;
    // Fills a record of the caller's own, so later changes to out do not reach the list.
    bool GetAccessoryMeasureItem(const std::wstring& key, SQARNAccessoryMeasureItem& out) const override;
    // The live vector: entries a caller adds here bypass the empty-key check of
    // AddAccessoryMeasureItem, and CopyContent steps over null ones.
    std::vector<SQARNAccessoryMeasureItem*>& GetAccessoryMeasureItems() override { return *m_items; }
    bool RemoveAccessoryMeasureItem(const std::wstring& key) override;
    void ClearAccessoryMeasureItems() override { m_items.Clear(); }
    void SetAttrFlag(bool flag) override { m_flag = flag; }
    bool GetAttrFlag() const override { return m_flag; }
    // The child methods from here on describe a set that cannot have children. AddChild ignores
    // the pointer and returns false, so the caller still owns it.
    bool AddChild(IQARNQingDanDingEShuXing* /*child*/) override { return false; }
    IQARNQingDanDingEShuXing* GetChildByID(const std::wstring& /*id*/) const override { return nullptr; }
    std::vector<IQARNQingDanDingEShuXing*> GetChildren() const override { return {}; }
    bool RemoveChildByID(const std::wstring& /*id*/) override { return false; }
    void RemoveAllChildren() override {}
    bool HasChildren() const override { return false; }
    bool IsExistChild(const std::wstring& /*id*/) const override { return false; }
    bool AddCalcuItemCharacter(const std::wstring& /*text1*/, const std::wstring& /*key*/,
                               const std::wstring& /*text3*/) override {
        return false;
    }
    void SetExtraText(const std::wstring& /*text*/) override {}
    std::wstring GetExtraText() const override { return {}; }
    std::vector<SQARNCalcuItemCharacter*> GetCalcuItemCharacters() const override { return {}; }
    bool RemoveCalcuItemCharacter(const std::wstring& /*key*/) override { return false; }
    void ClearCalcuItemCharacters() override {}
    IQARNQingDanDingEShuXing* GetOwner() const override { return nullptr; }
    IQARNQingDanDingEShuXing* OnCreateDingEShuXing(const std::wstring& /*id*/) override { return nullptr; }
    void SetExtraInfo(const SQARNDingEExtraInfo& /*info*/) override {}
    // Null tells CopyContent that there is no extra info to carry over, which sends it to the
    // branch for characters and extra text.
    SQARNDingEExtraInfo* GetExtraInfo() override { return nullptr; }
    void SetAttr(const std::uint32_t& attr) override { m_attr = attr; }
    std::uint32_t& GetAttr() override { return m_attr; }
    // Copies the content only; a derived set with children has to override this to copy them too.
    void CopyTo(IQARNQingDanDingEShuXing* destination) const override;

protected:
    /// `CopyTo` without the children.
    static void CopyContent(const IQARNQingDanDingEShuXing& original, IQARNQingDanDingEShuXing& target);

private:
    std::wstring m_id;
    std::wstring m_attrText1;
    std::wstring m_attrText2;
    std::wstring m_attrText3;
    std::wstring m_attrText4;
    std::wstring m_attrText5;
    std::wstring m_attrText6;
    SQARNQingDanDingEKind m_kind;
    Owning<std::vector<SQARNAccessoryMeasureItem*>> m_items;
    bool m_flag = false;
    // Starts at 1 and is not carried over by CopyContent.
    std::uint32_t m_attr = 1;
};

}  // namespace QARN::QingDanDingEResource
