#pragma once

#include <map>
#include <string>
#include <vector>

#include <QARNModel/Ownership.h>
#include <QARNModel/Values.h>

namespace QARN::CalculationResource {

/// The third level of the lap-splice tree. It owns its pairs.
struct SQARNDaJieLevel3 : NonCopyable {
    ~SQARNDaJieLevel3() { Free(Pairs); }

    std::wstring Key;
    std::vector<SQARNValuePair*> Pairs;
};

/// The second level of the lap-splice tree. It owns its third-level records.
struct SQARNDaJieLevel2 : NonCopyable {
    SQARNDaJieLevel2() { Records.reserve(3); }
    ~SQARNDaJieLevel2() { Free(Records); }

    std::wstring Key;
    std::vector<SQARNDaJieLevel3*> Records;
};

/// A joint rate.
struct SQARNJieTouLv {
    std::wstring Key;
    TextMap Values;
};

using DaJieRecords = std::vector<SQARNDaJieLevel2*>;

/// The lap-splice rules, a tree of three keys above name-value pairs, and the joint rates. It owns both.
///
/// A record that it creates is the caller's until an adder gives true. Adding makes the levels above, and gives false
/// for a key or name that is taken; removing leaves the levels above, even empty. A miss leaves an out argument
/// unchanged. An empty key or name and a null record are logged and refused.
class IQARNHandleDaJieSheZhi {
public:
    virtual void FreeMyself() = 0;
    virtual SQARNValuePair* CreateValuePair() const = 0;
    virtual SQARNDaJieLevel3* CreateDaJieLevel3() const = 0;
    virtual SQARNDaJieLevel2* CreateDaJieLevel2() const = 0;
    virtual bool AddDaJieSheZhi(const std::wstring& key1, SQARNDaJieLevel2* record) = 0;
    virtual bool AddDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, SQARNDaJieLevel3* record) = 0;
    virtual bool AddDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3,
                                const std::wstring& name, const std::wstring& value) = 0;
    virtual std::map<std::wstring, DaJieRecords*>& GetDaJieSheZhiMap() = 0;
    virtual DaJieRecords* GetDaJieSheZhi(const std::wstring& key1) const = 0;
    virtual bool GetDaJieSheZhi(const std::wstring& key1, const std::wstring& key2,
                                SQARNDaJieLevel2*& record) const = 0;
    virtual bool GetDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3,
                                SQARNDaJieLevel3*& record) const = 0;
    virtual bool GetDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3,
                                const std::wstring& name, std::wstring& value) const = 0;
    virtual bool RemoveDaJieSheZhi(const std::wstring& key1) = 0;
    virtual bool RemoveDaJieSheZhi(const std::wstring& key1, const std::wstring& key2) = 0;
    virtual bool RemoveDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3) = 0;
    virtual bool RemoveDaJieSheZhi(const std::wstring& key1, const std::wstring& key2, const std::wstring& key3,
                                   const std::wstring& name) = 0;
    virtual void ClearDaJieSheZhi() = 0;

    virtual SQARNJieTouLv* CreateJieTouLv() const = 0;

    /// Stores `record` under `key`, whatever its own `Key` says.
    virtual bool AddJieTouLv(const std::wstring& key, SQARNJieTouLv* record) = 0;

    /// Unlike the other adders, this overwrites, and refuses an empty value too.
    virtual bool AddJieTouLv(const std::wstring& key, const std::wstring& innerKey, const std::wstring& value) = 0;
    virtual std::map<std::wstring, SQARNJieTouLv*>& GetJieTouLvMap() = 0;
    virtual bool GetJieTouLv(const std::wstring& key, SQARNJieTouLv*& record) const = 0;
    virtual bool GetJieTouLv(const std::wstring& key, const std::wstring& innerKey, std::wstring& value) const = 0;
    virtual bool RemoveJieTouLv(const std::wstring& key) = 0;
    virtual bool RemoveJieTouLv(const std::wstring& key, const std::wstring& innerKey) = 0;
    virtual void ClearJieTouLv() = 0;

protected:
    ~IQARNHandleDaJieSheZhi() = default;
};

}  // namespace QARN::CalculationResource
