/*
 * Keeps node trees in a map from category to a list of roots. Adding a root makes its category's
 * list on demand, and removing the last root by id takes the list away again. Lookups and removals
 * by id search the roots only, not their children. Refused arguments are logged and answered with
 * null or false.
 */
#include "SoftwareConfiguration/QARNHandleBiaoGaoSheZhi.h"

#include "SoftwareConfiguration/QARNBiaoGaoNode.h"
#include "Support/Containers.h"
#include "Support/Lookup.h"

namespace QARN::SoftwareConfiguration {
namespace {

bool Accepts(EQARNBiaoGaoCategory category, const std::wstring& id, CallSite site = CallSite::Here()) {
    if (category == EQARNBiaoGaoCategory::Invalid || id.empty()) {
        LogRefusal(Refusal::Invalid, site);
        return false;
    }
    return true;
}

}  // namespace

IQARNBiaoGaoNode* CQARNHandleBiaoGaoSheZhi::AddBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id,
                                                           EQARNBiaoGaoNodeType type, IQARNBiaoGaoNode* parent) {
    if (!Accepts(category, id)) {
        return nullptr;
    }
    // A given parent decides where the node goes; the category is then checked but not used. The
    // check comes first, since FindOrCreate would otherwise leave an empty list behind for a
    // refused id.
    return parent ? parent->AddChildBiaoGaoNode(id, type)
                  : CQARNBiaoGaoNode::FindOrAppendIn(FindOrCreate(*m_roots, category), id, type, nullptr);
}

BiaoGaoNodes* CQARNHandleBiaoGaoSheZhi::GetBiaoGaoNode(EQARNBiaoGaoCategory category) const {
    return FindRoots(category);
}

IQARNBiaoGaoNode* CQARNHandleBiaoGaoSheZhi::GetBiaoGaoNode(EQARNBiaoGaoCategory category,
                                                           const std::wstring& id) const {
    return Accepts(category, id) ? Find(OrEmpty(FindRoots(category)), id, &IQARNBiaoGaoNode::GetID) : nullptr;
}

bool CQARNHandleBiaoGaoSheZhi::RemoveBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id) {
    // The id may live in the node being removed: RemoveBelow is done with it before that node is
    // freed.
    return Accepts(category, id) && RemoveBelow(*m_roots, category, id, &IQARNBiaoGaoNode::GetID);
}

bool CQARNHandleBiaoGaoSheZhi::RemoveBiaoGaoNodes(EQARNBiaoGaoCategory category) {
    // An entry with an empty list, which a host can put in through GetBiaoGaoNodeMap, gives false
    // and stays.
    return !OrEmpty(FindRoots(category)).empty() && Remove(*m_roots, category);
}

bool CQARNHandleBiaoGaoSheZhi::IsExistBiaoGaoNode(EQARNBiaoGaoCategory category, const std::wstring& id) const {
    // GetBiaoGaoNode repeats the check, but a refusal stops here, so it is logged just once.
    return Accepts(category, id) && GetBiaoGaoNode(category, id);
}

bool CQARNHandleBiaoGaoSheZhi::IsExistBiaoGaoNodes(EQARNBiaoGaoCategory category) const {
    return !OrEmpty(FindRoots(category)).empty();
}

BiaoGaoNodes* CQARNHandleBiaoGaoSheZhi::FindRoots(EQARNBiaoGaoCategory category, CallSite site) const {
    if (category == EQARNBiaoGaoCategory::Invalid) {
        LogRefusal(Refusal::InvalidEnum, site);
        return nullptr;
    }
    return Find(*m_roots, category);
}

}  // namespace QARN::SoftwareConfiguration
