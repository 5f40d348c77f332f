/*
 * Translates between component types, names and categories by binary search in two tables built at
 * compile time. kByType is ordered by type and serves names and categories; kByName is ordered by
 * spelling and serves the way back. A miss comes out of Search as a default Row, whose empty name
 * or None the public methods turn into false.
 */
#include "QARNModel/QARNCompTypeRegistry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace QARN::Product {
namespace {

struct Row {
    EQARNComponentType Type = EQARNComponentType::None;
    std::wstring_view Name;
    EQARNBigComponentType Category = EQARNBigComponentType::None;
};

constexpr Row kByType[] = {
#define QARN_COMPONENT_TYPE(enumerator, value, category, displayName) \
    {EQARNComponentType::enumerator, displayName, EQARNBigComponentType::category},
#include <QARNModel/Product/QARNComponentTypes.def>
#undef QARN_COMPONENT_TYPE
};
static_assert(std::size(kByType) == 374);
// Search relies on this order, so a new entry in the .def file has to go in at its place by value,
// and the count above has to follow.
static_assert(std::ranges::is_sorted(kByType, {}, &Row::Type));

/// These types are found by another spelling only, not by their display name.
constexpr Row kRespelled[] = {
    {EQARNComponentType::PrecastHollowPile, L"(预制)空心桩"},
    {EQARNComponentType::PrestressedPipePile, L"(预应力)管桩"},
    {EQARNComponentType::DrivenCastInPlacePile, L"沉管(灌注)桩"},
    {EQARNComponentType::BoredPile, L"钻孔(灌注)桩"},
    {EQARNComponentType::IrregularPileCap, L"异型基础"},
    {EQARNComponentType::FloorInlayStrip, L"(地面)嵌条"},
};

/// This type is found by a second spelling as well.
constexpr Row kSecondSpelling{EQARNComponentType::OtherEquipment, L"其他设备"};

// Takes the 374 rows plus one for the second spelling, 375 in all. Names are replaced before the
// sort, since a later change would break the order that Search needs.
constexpr auto kByName = [] {
    std::array<Row, std::size(kByType) + 1> rows;
    std::ranges::copy(kByType, rows.begin());
    rows.back() = kSecondSpelling;
    for (const Row& respelled : kRespelled) {
        // A respelled type that is absent from the table would dereference the end here, which
        // stops compilation.
        std::ranges::find(rows, respelled.Type, &Row::Type)->Name = respelled.Name;
    }
    std::ranges::sort(rows, {}, &Row::Name);
    return rows;
}();
static_assert(std::ranges::adjacent_find(kByName, {}, &Row::Name) == kByName.end(), "a name stands for one type");

/// The row with that key, or the row that stands for a miss.
template <class Rows, class Key>
Row Search(const Rows& rows, const Key& key, Key Row::*column) {
    // lower_bound gives the first row not below the key, which may be the end or a larger key,
    // hence both tests.
    const auto row = std::ranges::lower_bound(rows, key, {}, column);
    return row != std::end(rows) && (*row).*column == key ? *row : Row{};
}

}  // namespace

const CQARNCompTypeRegistry& CQARNCompTypeRegistry::GetInstance() {
    static constexpr CQARNCompTypeRegistry instance;
    return instance;
}

bool CQARNCompTypeRegistry::GetCompAssociatedName(EQARNComponentType type, std::wstring& name) const {
    name = Search(kByType, type, &Row::Type).Name;
    return !name.empty();
}

bool CQARNCompTypeRegistry::GetCompAssociatedType(const std::wstring& name, EQARNComponentType& type) const {
    type = Search(kByName, std::wstring_view(name), &Row::Name).Type;
    return type != EQARNComponentType::None;
}

bool CQARNCompTypeRegistry::GetBigCompType(EQARNComponentType type, EQARNBigComponentType& category) const {
    category = BigCategoryOf(type);
    return category != EQARNBigComponentType::None;
}

EQARNBigComponentType BigCategoryOf(EQARNComponentType type) {
    return Search(kByType, type, &Row::Type).Category;
}

}  // namespace QARN::Product
