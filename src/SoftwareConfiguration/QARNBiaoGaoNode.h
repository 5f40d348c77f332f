/*
 * Declares a tree node with a fixed identifier, type and parent, and a name that can change. A
 * node owns its children and frees them in its destructor; the parent is a plain back pointer that
 * it does not free. AddChildBiaoGaoNode creates the child itself instead of taking one over,
 * although GetChildBiaoGaoNodes gives the live list. FreeMyself deletes the node without taking it
 * out of its parent's list, so a child has to leave through RemoveChild.
 */
#pragma once

#include <QARNModel/SoftwareConfiguration/IQARNBiaoGaoNode.h>

namespace QARN::SoftwareConfiguration {

class CQARNBiaoGaoNode final : public IQARNBiaoGaoNode {
public:
    CQARNBiaoGaoNode(const std::wstring& id, EQARNBiaoGaoNodeType type, IQARNBiaoGaoNode* parent);
    // Runs this class's own version, as virtual calls in a destructor do.
    ~CQARNBiaoGaoNode() override { RemoveAllChildren(); }

    /// The node of `nodes` with that identifier, or else a new one at their end.
    static IQARNBiaoGaoNode* FindOrAppendIn(BiaoGaoNodes& nodes, const std::wstring& id, EQARNBiaoGaoNodeType type,
                                            IQARNBiaoGaoNode* parent);

    void FreeMyself() override { delete this; }
    IQARNBiaoGaoNode* AddChildBiaoGaoNode(const std::wstring& id, EQARNBiaoGaoNodeType type) override;
    IQARNBiaoGaoNode* GetChildBiaoGaoNode(const std::wstring& id) const override;
    BiaoGaoNodes& GetChildBiaoGaoNodes() override { return m_children; }
    bool RemoveChild(const std::wstring& id) override;
    void RemoveAllChildren() override;
    bool IsExistChild(const std::wstring& id) const override;
    bool HasChildren() const override { return !m_children.empty(); }
    const std::wstring& GetID() const override { return m_id; }
    void SetName(const std::wstring& name) override { m_name = name; }
    std::wstring& GetName() override { return m_name; }
    EQARNBiaoGaoNodeType GetNodeType() const override { return m_type; }
    IQARNBiaoGaoNode* GetParentNode() const override { return m_parent; }

private:
    std::wstring m_id;
    std::wstring m_name;
    EQARNBiaoGaoNodeType m_type;
    IQARNBiaoGaoNode* m_parent;
    BiaoGaoNodes m_children;
};

}  // namespace QARN::SoftwareConfiguration
