#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Product/QARNComponentType.h>

namespace QARN::Interface {

QARN_API std::wstring GetQARNVersionNumber();

/// The type's Chinese display name. False, with `name` empty, when it has none.
QARN_API bool GetQARNCompAssociatedName(Product::EQARNComponentType type, std::wstring& name);

/// The type with exactly that name. False, with `type` set to `None`, when there is none.
///
/// Six types are found by another spelling than their display name: "(预制)空心桩", "(预应力)管桩", "沉管(灌注)桩",
/// "钻孔(灌注)桩", "异型基础" and "(地面)嵌条". "其它设备" may also be spelled "其他设备".
QARN_API bool GetQARNCompAssociatedType(const std::wstring& name, Product::EQARNComponentType& type);

/// The type's big category, whatever the domain of a component of that type: unlike the component's own
/// `GetBigComponentType`, which only an architecture component answers. False, with `category` set to `None`, when it
/// has none.
QARN_API bool GetQARNBigCompType(Product::EQARNComponentType type, Product::EQARNBigComponentType& category);

}  // namespace QARN::Interface
