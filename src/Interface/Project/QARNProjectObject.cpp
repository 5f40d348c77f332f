#include "Interface/Project/QARNProjectObject.h"

#include <utility>

#include "Interface/Model/QARNConcreteCompSection.h"
#include "Product/Parameter/QARNPrivatePropertyCenter.h"
#include "QARNModel/ErrorLog.h"
#include "QARNModel/Refusal.h"
#include "Support/Lookup.h"
#include "Support/Owned.h"

namespace QARN::Interface {

CQARNProjectObject::CQARNProjectObject(EQARNPruductType type, std::wstring name, std::wstring secondName)
    : m_name(std::move(name)), m_secondName(std::move(secondName)), m_productType(type) {
    CErrorLog::GetInstance().InitLogFile("QARNModel");
}

CQARNProjectObject::~CQARNProjectObject() {
    ReleaseAllSections();
}

void CQARNProjectObject::SetProjectName(const std::wstring& name) {
    if (!name.empty()) {
        m_name = name;
    }
}

IQARNConcreteCompSection* CQARNProjectObject::GetConcreteCompSection(bool create) {
    return GetOrCreate<CQARNConcreteCompSection>(m_components, create);
}

void CQARNProjectObject::ReleaseAllSections() {
    m_components.reset();
    m_privateProperties.reset();
}

Product::IQARNPrivatePropertyCenter* CQARNProjectObject::GetPrivatePropertyCenter() {
    return GetOrCreate<Product::CQARNPrivatePropertyCenter>(m_privateProperties, true);
}

std::wstring CQARNProjectObject::GetKeyedStringSecond(int key) const {
    return OrEmpty(Find(m_keyedStrings, key)).second;
}

std::wstring CQARNProjectObject::GetKeyedStringFirst(int key) const {
    return OrEmpty(Find(m_keyedStrings, key)).first;
}

void CQARNProjectObject::SetKeyedStringPair(int key, std::wstring first, std::wstring second) {
    m_keyedStrings[key] = {std::move(first), std::move(second)};
}

IQARNProjectObject* CreateProjectObjectPtr(EQARNPruductType type, const wchar_t* name) {
    return CreateProjectObjectPtr(type, name, L"");
}

IQARNProjectObject* CreateProjectObjectPtr(EQARNPruductType type, const wchar_t* name, const wchar_t* secondName) {
    if (type == EQARNPruductType::Invalid || !name || !secondName) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    return new CQARNProjectObject(type, name, secondName);
}

}  // namespace QARN::Interface
