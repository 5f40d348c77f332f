#pragma once

#include <cstdint>
#include <vector>

#include <QARNModel/Product/Parameter/QARNParameterType.h>
#include <QARNModel/Values.h>

namespace QARN::Product {

/// Names a group of parameters. Every value but `Invalid` is the host's to use.
enum class EQARNParameterGroupType : std::int32_t {
    Invalid = 4,
};

/// What `Clear` and `RemoveParameter` act on. To `Clear`, every other value means the tables as well.
inline constexpr int kGroupParameters = 0;
inline constexpr int kPlainParameters = 1;
inline constexpr int kParameterTables = 2;

/// An element's typed parameters: one plain map, a map for each group, and a list of tables. Nothing here logs.
class IQARNPropertyParmeters {
public:
    /// One shared empty map stands for every absent group.
    virtual const ParameterMap& GetGroupParameters(EQARNParameterGroupType group) const = 0;
    virtual const ParameterMap& GetParameters() const = 0;
    virtual std::vector<TextTable>& GetParameterTables() = 0;

    /// The group `Invalid` is ignored.
    virtual void SetGroupParameter(EQARNParameterGroupType group, EQARNParameterType type,
                                   const _SQARNValue& value) = 0;
    virtual void SetParameter(EQARNParameterType type, const _SQARNValue& value) = 0;

    /// Appends a copy. An empty table is ignored.
    virtual void AddParameterTable(const TextTable& table) = 0;
    virtual void Clear(int which) = 0;
    virtual void ClearAll() = 0;

    /// Of the groups, only the first that holds `type` loses it, and stays even if that empties it.
    virtual void RemoveParameter(int which, EQARNParameterType type) = 0;
    virtual void FreeMyself() = 0;

    /// Merges into `other`: equal keys are overwritten and the tables are appended.
    virtual void CopyTo(IQARNPropertyParmeters* other) const = 0;

    /// An empty group equals an absent one.
    virtual bool IsEqual(IQARNPropertyParmeters* other) const = 0;

    /// A group that `RemoveParameter` has emptied still counts.
    virtual bool IsEmpty() const = 0;
    virtual ~IQARNPropertyParmeters() = default;
};

}  // namespace QARN::Product
