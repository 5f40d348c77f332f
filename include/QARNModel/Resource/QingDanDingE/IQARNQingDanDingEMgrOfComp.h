#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QARNModel/Resource/QingDanDingE/IQARNQingDanDingEShuXing.h>

namespace QARN::CalculationResource {

/// A set with two numbers. The defaults are what a miss gives.
struct SQARNCompQingDanDingEValue {
    std::uint32_t Number1 = 0xFFFFFFFF;
    std::uint32_t Number2 = 0xFFFFFFFF;
    QingDanDingEResource::IQARNQingDanDingEShuXing* Object = nullptr;
};

using ShuXingList = std::vector<QingDanDingEResource::IQARNQingDanDingEShuXing*>;
using ShuXingMap = std::multimap<std::wstring, SQARNCompQingDanDingEValue>;

/// The bill and quota sets of a template component or of the project: a list of each kind, and a map of sets by key.
/// It owns them all. Identifiers may repeat in a list, and the first match wins. An empty identifier and a null set are
/// refused, and logged by all list operations but `IsExist…`.
class IQARNQingDanDingEMgrOfComp {
public:
    virtual void FreeMyself() = 0;

    /// New sets, which are the caller's until they are added. `owner` may be null.
    virtual QingDanDingEResource::IQARNQingDanDingEShuXing* OnCreateQingDanObject(const std::wstring& id) const = 0;
    virtual QingDanDingEResource::IQARNQingDanDingEShuXing* OnCreateDingEShuXing(
        const std::wstring& id, QingDanDingEResource::IQARNQingDanDingEShuXing* owner) const = 0;

    virtual bool AddValueByDingEPattern(QingDanDingEResource::IQARNQingDanDingEShuXing* set) = 0;
    virtual QingDanDingEResource::IQARNQingDanDingEShuXing* GetDingEObjectByDingEPattern(
        const std::wstring& id) const = 0;
    virtual ShuXingList& GetDingEObjects() = 0;
    virtual bool RemoveDingEObjectByDingEPattern(const std::wstring& id) = 0;
    virtual void ClearDingEObjects() = 0;
    virtual bool HasDingEObject() const = 0;
    virtual bool IsExistDingEObject(const std::wstring& id) const = 0;
    virtual bool AddValueByQingDanPattern(QingDanDingEResource::IQARNQingDanDingEShuXing* set) = 0;
    virtual QingDanDingEResource::IQARNQingDanDingEShuXing* GetQingDanObjectByQingDanPattern(
        const std::wstring& id) const = 0;
    virtual ShuXingList& GetQingDanObjects() = 0;

    /// Within one key, the map tells sets apart by their attribute text 3. Adding takes the value's set, and frees
    /// another one that it replaces; a value without a set is ignored.
    virtual void AddQingDanDingEOfComp(const std::wstring& key, const SQARNCompQingDanDingEValue& value) = 0;
    virtual SQARNCompQingDanDingEValue GetQingDanDingEOfComp(const std::wstring& text,
                                                             const std::wstring& key) const = 0;
    virtual ShuXingMap& GetQingDanDingEMapOfComp() = 0;
    virtual void RemoveQingDanDingEOfComp(const std::wstring& text, const std::wstring& key) = 0;

    virtual bool RemoveQingDanObjectByQingDanPattern(const std::wstring& id) = 0;
    virtual void ClearQingDanObjects() = 0;
    virtual bool HasQingDanObject() const = 0;
    virtual bool IsExistQingDanObject(const std::wstring& id) const = 0;
    virtual void ClearAll() = 0;
    virtual std::uint32_t& GetAttr() = 0;
    virtual void SetAttr(const std::uint32_t& attr) = 0;

    /// Replaces both lists of `destination` by copies, in which the listed quota sets have no owner. Its map stays.
    virtual void CopyTo(IQARNQingDanDingEMgrOfComp* destination) const = 0;
    virtual ~IQARNQingDanDingEMgrOfComp() = default;
};

}  // namespace QARN::CalculationResource
