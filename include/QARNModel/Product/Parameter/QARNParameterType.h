#pragma once

#include <array>
#include <cstdint>
#include <map>

#include <QARNModel/Export.h>
#include <QARNModel/Values.h>

namespace QARN::Product {

/// The key of a typed parameter. Parameter maps accept unnamed values too.
enum class EQARNParameterType : std::int32_t {
#define QARN_PARAMETER_TYPE(enumerator, value, key, displayName) enumerator = (value),
#include <QARNModel/Product/Parameter/QARNParameterTypes.def>
#undef QARN_PARAMETER_TYPE
};

using ParameterMap = std::map<EQARNParameterType, _SQARNValue>;

struct SQARNParameterText {
    EQARNParameterType Type{};
    const wchar_t* Text = nullptr;
};

/// The English keys. `OpenDirection` has no row and `RotationAngle` has two. The order of the rows means nothing.
QARN_API extern const std::array<SQARNParameterText, 459> kParameterKeys;

/// The Chinese display names. 29 types have no row and `RotationAngle` has two. The order of the rows means nothing.
QARN_API extern const std::array<SQARNParameterText, 431> kParameterDisplayNames;

}  // namespace QARN::Product
