#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QARNModel/Ownership.h>
#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

struct SQARNMaoGuSheZhiExtraItem {
    std::wstring Text1{};
    std::vector<std::wstring> Texts{};
    std::wstring Text2{};
};

/// The host makes these, and their items, with `new`. The extra owns its items.
struct SQARNMaoGuSheZhiExtra : NonCopyable {
    ~SQARNMaoGuSheZhiExtra() { Free(Items); }

    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
    std::vector<SQARNMaoGuSheZhiExtraItem*> Items;
};

/// The anchorage of one body type on one floor. It owns its extra.
struct SQARNMaoGuSheZhi : NonCopyable {
    ~SQARNMaoGuSheZhi() { Free(Extra); }

    std::wstring Name;  ///< the body type
    std::uint32_t Code = 0;
    std::vector<std::wstring> FirstList;
    std::vector<std::wstring> SecondList;
    SQARNTaggedValue FirstValue;
    SQARNTaggedValue SecondValue;
    bool MultiProtectedLayer = false;
    std::vector<SQARNStringTriple> MultiProtectedLayerRows;
    SQARNMaoGuSheZhiExtra* Extra = new SQARNMaoGuSheZhiExtra;
    std::wstring Text;
};

/// The field identifiers of `AddMaoGuSheZhiList`.
inline constexpr std::uint32_t kMaoGuFirstList = 100;
inline constexpr std::uint32_t kMaoGuSecondList = 101;

using MaoGuByBodyType = std::map<std::wstring, SQARNMaoGuSheZhi*>;
using MaoGuByFloor = std::map<std::wstring, MaoGuByBodyType*>;

/// The anchorage records by floor index and body type, which it owns. Adding a value makes a missing record, and a
/// floor goes with its last record. An empty floor index or body type is logged and refused.
class IQARNHandleMaoGuSheZhiValue {
public:
    virtual ~IQARNHandleMaoGuSheZhiValue() = default;
    virtual void FreeMyself() = 0;

    /// This attribute starts with all bits set.
    virtual std::uint32_t GetMaoGuSheZhiAttr() const = 0;
    virtual void SetMaoGuSheZhiAttr(std::uint32_t value) = 0;
    virtual bool AddMaoGuSheZhiCode(const std::wstring& floorIndex, const std::wstring& bodyType,
                                    std::uint32_t code) = 0;

    /// An unknown `fieldID` gives false and makes no record.
    virtual bool AddMaoGuSheZhiList(const std::wstring& floorIndex, const std::wstring& bodyType, std::uint32_t fieldID,
                                    const std::vector<std::wstring>& list) = 0;

    /// Takes `extra`, which may be null, and frees another one held. False, and it stays the caller's, without a
    /// record.
    virtual bool AddMaoGuSheZhiExtra(const std::wstring& floorIndex, const std::wstring& bodyType,
                                     SQARNMaoGuSheZhiExtra* extra) = 0;

    /// Either value ends the multi protected layer and erases its rows.
    virtual bool AddMaoGuSheZhiFirstValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                          const std::wstring& text, std::uint32_t tag) = 0;
    virtual bool AddMaoGuSheZhiSecondValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                           const std::wstring& text, std::uint32_t tag) = 0;

    virtual bool AddMaoGuSheZhiText(const std::wstring& floorIndex, const std::wstring& bodyType,
                                    const std::wstring& text) = 0;

    /// Appends a row. `MultiProtectedLayer` is set only on a record that this call makes.
    virtual bool SetMultiProtectedLayerValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                             const SQARNStringTriple& row) = 0;

    /// A new record, which is the caller's until `SetMaoGuSheZhi` gives true.
    virtual SQARNMaoGuSheZhi* CreateMaoGuSheZhi() const = 0;

    /// Takes `record` under its name. False when that is taken.
    virtual bool SetMaoGuSheZhi(const std::wstring& floorIndex, SQARNMaoGuSheZhi* record) = 0;
    virtual MaoGuByFloor& GetMaoGuSheZhiMap() = 0;
    virtual MaoGuByBodyType* GetMaoGuSetOfBody(const std::wstring& floorIndex) const = 0;
    virtual SQARNMaoGuSheZhi* GetMapGuSheZhiPtrByFloorIndexAndBodyType(const std::wstring& floorIndex,
                                                                       const std::wstring& bodyType) const = 0;
    virtual bool RemoveConcreteMaoGuSheZhi(const std::wstring& floorIndex, const std::wstring& bodyType) = 0;
    virtual bool RemoveMaoGuSheZhiOfAnFloor(const std::wstring& floorIndex) = 0;

    /// Frees the records and the keyed values. The value pairs stay.
    virtual void ClearMaoGuSheZhi() = 0;

    /// The first value given for `first` stays. Always true.
    virtual bool AddKeyedValue(int key, const std::wstring& first, const std::wstring& second) = 0;
    virtual std::map<int, TextMap*>& GetKeyedValues() = 0;

    /// Always true.
    virtual bool AddValuePair(const std::wstring& first, const std::wstring& second) = 0;
    virtual std::vector<TextPair>& GetValuePairs() = 0;
};

}  // namespace QARN::CalculationResource
