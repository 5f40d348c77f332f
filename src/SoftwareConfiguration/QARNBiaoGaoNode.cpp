/*
 * Builds and searches a tree of nodes in which adding keeps identifiers unique among siblings.
 * AddChildBiaoGaoNode goes through FindOrAppendIn, which returns the existing node when the
 * identifier is taken. Lookups cover direct children only, not deeper levels.
 */
#include "SoftwareConfiguration/QARNBiaoGaoNode.h"

#include "QARNModel/Refusal.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"
#include "Support/Tree.h"

namespace QARN::SoftwareConfiguration {

CQARNBiaoGaoNode::CQARNBiaoGaoNode(const std::wstring& id, EQARNBiaoGaoNodeType type, IQARNBiaoGaoNode* parent)
    : m_id(id), m_type(type), m_parent(parent) {}

// An existing node is returned as it is: asking for A again with another type gives the first A,
// its type and parent unchanged. Neither identifier nor type is checked here, so that is up to the
// caller.
IQARNBiaoGaoNode* CQARNBiaoGaoNode::FindOrAppendIn(BiaoGaoNodes& nodes, const std::wstring& id,
                                                   EQARNBiaoGaoNodeType type, IQARNBiaoGaoNode* parent) {
    IQARNBiaoGaoNode* const existing = Find(nodes, id, &IQARNBiaoGaoNode::GetID);
    return existing ? existing : AppendNew<CQARNBiaoGaoNode>(nodes, id, type, parent);
}

IQARNBiaoGaoNode* CQARNBiaoGaoNode::AddChildBiaoGaoNode(const std::wstring& id, EQARNBiaoGaoNodeType type) {
    // RootOnly is refused because a node made here is always the child of another.
    if (id.empty() || type == EQARNBiaoGaoNodeType::RootOnly) {
        LogRefusal(Refusal::Invalid);
        return nullptr;
    }
    return FindOrAppendIn(m_children, id, type, this);
}

IQARNBiaoGaoNode* CQARNBiaoGaoNode::GetChildBiaoGaoNode(const std::wstring& id) const {
    if (id.empty()) {
        LogRefusal(Refusal::EmptyID);
        return nullptr;
    }
    return Find(m_children, id, &IQARNBiaoGaoNode::GetID);
}

bool CQARNBiaoGaoNode::RemoveChild(const std::wstring& id) {
    if (id.empty() || m_children.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    return Remove(m_children, id, &IQARNBiaoGaoNode::GetID);
}

void CQARNBiaoGaoNode::RemoveAllChildren() {
    FreeTrees(m_children, [](IQARNBiaoGaoNode& node) { return &node.GetChildBiaoGaoNodes(); });
}

bool CQARNBiaoGaoNode::IsExistChild(const std::wstring& id) const {
    // Refused up front, so the lookup below is never given an empty id and does not log a second
    // refusal for it.
    if (id.empty() || m_children.empty()) {
        LogRefusal(Refusal::Invalid);
        return false;
    }
    return GetChildBiaoGaoNode(id) != nullptr;
}

}  // namespace QARN::SoftwareConfiguration
