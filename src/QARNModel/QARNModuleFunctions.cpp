/*
 * Offers the version string and the component type lookups as free functions. The lookups forward
 * to the registry singleton and pass its result on unchanged, so a miss overwrites the output
 * argument and gives false.
 */
#include <QARNModel/QARNModuleFunctions.h>

#include "QARNModel/QARNCompTypeRegistry.h"

namespace QARN::Interface {

using Product::CQARNCompTypeRegistry;

std::wstring GetQARNVersionNumber() {
    return QARN_VERSION;
}

bool GetQARNCompAssociatedName(Product::EQARNComponentType type, std::wstring& name) {
    return CQARNCompTypeRegistry::GetInstance().GetCompAssociatedName(type, name);
}

bool GetQARNCompAssociatedType(const std::wstring& name, Product::EQARNComponentType& type) {
    return CQARNCompTypeRegistry::GetInstance().GetCompAssociatedType(name, type);
}

bool GetQARNBigCompType(Product::EQARNComponentType type, Product::EQARNBigComponentType& category) {
    return CQARNCompTypeRegistry::GetInstance().GetBigCompType(type, category);
}

}  // namespace QARN::Interface
