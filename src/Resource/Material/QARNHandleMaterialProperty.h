/*
 * Keeps four independent lists of property rows, one for each row type. A list exists only once a
 * row has been added, so its getter returns null before the first add and again after the matching
 * clear, and callers must test the pointer.
 */
#pragma once

#include <QARNModel/Ownership.h>
#include <QARNModel/Resource/Material/IQARNHandleMaterialProperty.h>

namespace QARN::CalculationResource {

class CQARNHandleMaterialProperty final : public IQARNHandleMaterialProperty {
public:
    void AddPropertyItem3(const SQARNMaterialPropertyItem3& row) override;
    std::vector<SQARNMaterialPropertyItem3*>* GetPropertyItems3() override { return m_items3.get(); }
    // Drops the list itself instead of emptying it, so a list pointer obtained earlier is stale.
    // The next AddPropertyItem3 starts a new list.
    void ClearPropertyItems3() override { m_items3.reset(); }
    void AddPropertyItem4(const SQARNMaterialPropertyItem4& row) override;
    std::vector<SQARNMaterialPropertyItem4*>* GetPropertyItems4() override { return m_items4.get(); }
    void ClearPropertyItems4() override { m_items4.reset(); }
    void AddPropertyItem6(const SQARNMaterialPropertyItem6& row) override;
    std::vector<SQARNMaterialPropertyItem6*>* GetPropertyItems6() override { return m_items6.get(); }
    void ClearPropertyItems6() override { m_items6.reset(); }
    void AddPropertyItem7(const SQARNMaterialPropertyItem7& row) override;
    std::vector<SQARNMaterialPropertyItem7*>* GetPropertyItems7() override { return m_items7.get(); }
    void ClearPropertyItems7() override { m_items7.reset(); }
    // Requires an object made with new, and nothing may use it afterwards.
    void FreeMyself() override { delete this; }

private:
    Owned<std::vector<SQARNMaterialPropertyItem3*>> m_items3;
    Owned<std::vector<SQARNMaterialPropertyItem4*>> m_items4;
    Owned<std::vector<SQARNMaterialPropertyItem6*>> m_items6;
    Owned<std::vector<SQARNMaterialPropertyItem7*>> m_items7;
};

}  // namespace QARN::CalculationResource
