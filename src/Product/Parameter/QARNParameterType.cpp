#include <algorithm>

#include <QARNModel/Product/Parameter/QARNParameterType.h>

namespace QARN::Product {
namespace {

struct Row {
    EQARNParameterType Type;
    const wchar_t* Key;
    const wchar_t* DisplayName;
};

constexpr Row kRows[] = {
#define QARN_PARAMETER_TYPE(enumerator, value, key, displayName) {EQARNParameterType::enumerator, key, displayName},
#include <QARNModel/Product/Parameter/QARNParameterTypes.def>
#undef QARN_PARAMETER_TYPE
    {EQARNParameterType::RotationAngle, L"RotationAngle", L"旋转角度"},  // hosts know both tables with this row twice
};

/// The rows that have a text in one column. The declared size of the table must be their number.
template <const wchar_t* Row::*Column>
constexpr auto Table() {
    constexpr auto hasText = [](const Row& row) { return row.*Column != nullptr; };
    std::array<SQARNParameterText, std::size_t{std::count_if(std::begin(kRows), std::end(kRows), hasText)}> table;
    auto next = table.begin();
    for (const Row& row : kRows) {
        if (hasText(row)) {
            *next++ = {row.Type, row.*Column};
        }
    }
    return table;
}

}  // namespace

constinit const std::array<SQARNParameterText, 459> kParameterKeys = Table<&Row::Key>();
constinit const std::array<SQARNParameterText, 431> kParameterDisplayNames = Table<&Row::DisplayName>();

}  // namespace QARN::Product
