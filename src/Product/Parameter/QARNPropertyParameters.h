#pragma once

#include <map>

#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Parameter/IQARNPropertyParmeters.h>

namespace QARN::Product {

class CQARNPropertyParameters final : public IQARNPropertyParmeters {
public:
    const ParameterMap& GetGroupParameters(EQARNParameterGroupType group) const override;
    const ParameterMap& GetParameters() const override { return m_parameters; }
    std::vector<TextTable>& GetParameterTables() override { return m_tables; }
    void SetGroupParameter(EQARNParameterGroupType group, EQARNParameterType type, const _SQARNValue& value) override;
    void SetParameter(EQARNParameterType type, const _SQARNValue& value) override;
    void AddParameterTable(const TextTable& table) override;
    void Clear(int which) override;
    void ClearAll() override;
    void RemoveParameter(int which, EQARNParameterType type) override;
    void FreeMyself() override { delete this; }
    void CopyTo(IQARNPropertyParmeters* other) const override;
    bool IsEqual(IQARNPropertyParmeters* other) const override;
    bool IsEmpty() const override { return !m_groups && m_parameters.empty() && m_tables.empty(); }

private:
    using GroupMaps = std::map<EQARNParameterGroupType, ParameterMap>;

    bool GroupsMatchThoseOf(const IQARNPropertyParmeters& other) const;

    Owned<GroupMaps> m_groups;  ///< null while there is no group: every component has one of these objects
    ParameterMap m_parameters;
    std::vector<TextTable> m_tables;
};

/// Gives an element exactly the parameters of another one, in the same object if it has one. None for null.
void AssignParameters(Owned<IQARNPropertyParmeters>& target, const IQARNPropertyParmeters* source);

}  // namespace QARN::Product
