#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QARNModel/Values.h>

namespace QARN::QingDanDingEResource {

enum class EQARNShuXingType : std::int32_t {
    QingDan = 0,  ///< a bill set
    DingE = 1,    ///< a quota set
};

struct SQARNQingDanDingEKind {
    std::uint32_t Kind = 0;
    std::vector<TextPair> Pairs{};
};

struct SQARNAccessoryMeasureItem {
    std::wstring Text1{};
    std::wstring Key{};
    std::wstring Text3{};
};

struct SQARNCalcuItemCharacter {
    std::wstring Text1{};
    std::wstring Key{};
    std::wstring Text3{};
};

struct SQARNDingEExtraInfo {
    std::uint32_t Value = 0;
    std::vector<std::wstring> Texts{};
};

/// The attributes of a bill item (a bill set) or of a quota item (a quota set).
///
/// Only a bill set has children, calculation item characters and an extra text; only a quota set has an owner and extra
/// info. The other kind ignores those setters, and gives false, null or nothing. A set owns its items, characters and
/// children. Their keys may repeat, and the first match wins.
class IQARNQingDanDingEShuXing {
public:
    virtual void FreeMyself() = 0;
    virtual const std::wstring& GetID() const = 0;
    virtual void SetAttrText1(const std::wstring& text) = 0;
    virtual std::wstring& GetAttrText1() = 0;
    virtual void SetAttrText2(const std::wstring& text) = 0;
    virtual std::wstring& GetAttrText2() = 0;
    virtual void SetAttrText3(const std::wstring& text) = 0;
    virtual std::wstring& GetAttrText3() = 0;
    virtual void SetAttrText4(const std::wstring& text) = 0;
    virtual std::wstring& GetAttrText4() = 0;
    virtual void SetAttrText5(const std::wstring& text) = 0;
    virtual std::wstring& GetAttrText5() = 0;
    virtual void SetAttrText6(const std::wstring& text) = 0;
    virtual std::wstring& GetAttrText6() = 0;
    virtual void SetKindAndPairs(const SQARNQingDanDingEKind& kind) = 0;
    virtual SQARNQingDanDingEKind& GetKindAndPairs() = 0;

    /// An empty key is logged and refused. A miss leaves `out` unchanged.
    virtual bool AddAccessoryMeasureItem(const SQARNAccessoryMeasureItem& item) = 0;
    virtual bool GetAccessoryMeasureItem(const std::wstring& key, SQARNAccessoryMeasureItem& out) const = 0;
    virtual std::vector<SQARNAccessoryMeasureItem*>& GetAccessoryMeasureItems() = 0;
    virtual bool RemoveAccessoryMeasureItem(const std::wstring& key) = 0;
    virtual void ClearAccessoryMeasureItems() = 0;

    virtual void SetAttrFlag(bool flag) = 0;
    virtual bool GetAttrFlag() const = 0;

    /// Takes `child`. False when it is this set or holds it and, logged, when it is null or has no identifier.
    virtual bool AddChild(IQARNQingDanDingEShuXing* child) = 0;

    /// Finding and removing look at direct children only. Both log an empty identifier, and a bill set without
    /// children.
    virtual IQARNQingDanDingEShuXing* GetChildByID(const std::wstring& id) const = 0;
    virtual std::vector<IQARNQingDanDingEShuXing*> GetChildren() const = 0;
    virtual bool RemoveChildByID(const std::wstring& id) = 0;
    virtual void RemoveAllChildren() = 0;
    virtual bool HasChildren() const = 0;
    virtual bool IsExistChild(const std::wstring& id) const = 0;

    virtual bool AddCalcuItemCharacter(const std::wstring& text1, const std::wstring& key,
                                       const std::wstring& text3) = 0;
    virtual void SetExtraText(const std::wstring& text) = 0;
    virtual std::wstring GetExtraText() const = 0;
    virtual std::vector<SQARNCalcuItemCharacter*> GetCalcuItemCharacters() const = 0;

    /// Logs an empty key, and a bill set without characters.
    virtual bool RemoveCalcuItemCharacter(const std::wstring& key) = 0;
    virtual void ClearCalcuItemCharacters() = 0;

    /// The set that a quota set was made for. The link owns nothing, and adding the set elsewhere does not change it.
    virtual IQARNQingDanDingEShuXing* GetOwner() const = 0;

    /// A new quota set with this bill set as its owner. It is the caller's until it is added. Null for an empty `id`.
    virtual IQARNQingDanDingEShuXing* OnCreateDingEShuXing(const std::wstring& id) = 0;
    virtual EQARNShuXingType GetShuXingType() const = 0;
    virtual void SetExtraInfo(const SQARNDingEExtraInfo& info) = 0;
    virtual SQARNDingEExtraInfo* GetExtraInfo() = 0;

    /// This `Attr` starts at 1.
    virtual void SetAttr(const std::uint32_t& attr) = 0;
    virtual std::uint32_t& GetAttr() = 0;

    /// Copies all that this set and the destination both have, but for the identifier, the owner and `Attr`. Items,
    /// characters and deep copies of the children are appended to the destination's own. The destination may lie below
    /// this set.
    virtual void CopyTo(IQARNQingDanDingEShuXing* destination) const = 0;
    virtual ~IQARNQingDanDingEShuXing() = default;
};

}  // namespace QARN::QingDanDingEResource
