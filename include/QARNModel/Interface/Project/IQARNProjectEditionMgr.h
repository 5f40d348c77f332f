#pragma once

#include <map>
#include <string>

#include <QARNModel/Interface/Project/QARNPruductType.h>
#include <QARNModel/Values.h>

namespace QARN::Interface {

/// The edition key that the manager refuses.
inline constexpr int kInvalidEditionKey = -1;

struct SQARNProjectEditionInfo {
    int Key = kInvalidEditionKey;
    SQARNStringTriple Created{};
    SQARNStringTriple LastRepaired{};
    EQARNPruductType RepairingProduct = EQARNPruductType::Invalid;
};

/// For each edition key, who created the project and who last repaired it. The manager owns the records.
class IQARNProjectEditionMgr {
public:
    virtual void FreeMyself() = 0;

    /// Each makes a missing record and leaves its other half as it is. `kInvalidEditionKey` is logged and refused.
    virtual bool RecordCreatedInfo(int key, const std::wstring& text1, const std::wstring& text2,
                                   const std::wstring& text3) = 0;
    virtual bool RecordLastRepairedInfo(int key, const std::wstring& text1, const std::wstring& text2,
                                        const std::wstring& text3, EQARNPruductType product) = 0;

    virtual SQARNProjectEditionInfo* GetEditionInfo(int key) const = 0;
    virtual std::map<int, SQARNProjectEditionInfo*>& GetEditionInfos() = 0;
    virtual bool RemoveEditionInfo(int key) = 0;
    virtual void ClearEditionInfos() = 0;
    virtual ~IQARNProjectEditionMgr() = default;
};

}  // namespace QARN::Interface
