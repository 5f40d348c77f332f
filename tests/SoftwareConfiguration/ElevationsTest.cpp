/*
 * Checks the trees of nodes kept by category in a project's settings. The fixture puts one root
 * under the first category, and the tests grow it through the tree holder or through a node, then
 * remove nodes singly or by category. Both ways of adding a child end in the same parent, and
 * lookups by category see only roots. The last test pairs refused calls with the log line expected
 * of them.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Elevations : public Host {
protected:
    static constexpr EQARNBiaoGaoCategory kCategory{1};
    // Negative, yet accepted as a category, while -1 is refused below.
    static constexpr EQARNBiaoGaoCategory kOther{-2};
    static constexpr EQARNBiaoGaoNodeType kType{0};

    // Must stay above `root`, whose initializer uses it: members are initialized in the order of
    // declaration.
    IQARNHandleBiaoGaoSheZhi& trees = *project->GetProjectSettingSection(true)->GetBiaoGaoSheZhi(true);
    IQARNBiaoGaoNode* root = trees.AddBiaoGaoNode(kCategory, L"root", EQARNBiaoGaoNodeType{3}, nullptr);
};

TEST_F(Elevations, AddingReturnsTheNodeThatHasTheIdentifier) {
    EXPECT_EQ(trees.GetSheZhiValue(), 104u);
    // A second add returns the existing root and ignores the new type, which stays 3.
    EXPECT_EQ(trees.AddBiaoGaoNode(kCategory, L"root", kType, nullptr), root);
    EXPECT_EQ(root->GetNodeType(), EQARNBiaoGaoNodeType{3});

    // With a parent given, the category does not place the node: it goes under `root`, and no tree
    // starts for kOther.
    IQARNBiaoGaoNode* const child = trees.AddBiaoGaoNode(kOther, L"child", kType, root);
    EXPECT_EQ(root->AddChildBiaoGaoNode(L"child", kType), child);
    EXPECT_EQ(child->GetParentNode(), root);
    EXPECT_FALSE(trees.IsExistBiaoGaoNodes(kOther) || trees.IsExistBiaoGaoNode(kCategory, L"child"));
    EXPECT_TRUE(root->IsExistChild(L"child") && root->RemoveChild(child->GetID()));
    EXPECT_FALSE(root->HasChildren());
}

TEST_F(Elevations, ACategoryGoesWithItsLastRoot) {
    // The same identifier in another category makes a separate node.
    IQARNBiaoGaoNode* last = trees.AddBiaoGaoNode(kOther, L"root", kType, nullptr);
    EXPECT_NE(last, root);
    // Builds a chain of kDeep nodes, so that removing the category below would overflow the stack
    // if it recursed. The nodes can share "n" because each has a different parent.
    for (int depth = 0; depth < kDeep; ++depth) {
        last = last->AddChildBiaoGaoNode(L"n", kType);
    }
    EXPECT_TRUE(trees.RemoveBiaoGaoNode(kCategory, root->GetID()));
    // The category's only root is gone, so the lookup gives null, and without a log line, or the
    // fixture's destructor would fail the test.
    EXPECT_EQ(trees.GetBiaoGaoNode(kCategory), nullptr);
    EXPECT_TRUE(trees.RemoveBiaoGaoNodes(kOther));
    EXPECT_THAT(trees.GetBiaoGaoNodeMap(), IsEmpty());
}

TEST_F(Elevations, Refusals) {
    IQARNBiaoGaoNode* const leaf = root->AddChildBiaoGaoNode(L"leaf", kType);
    // Each lambda returns true when its call is refused. The second row calls the holder but
    // expects the line from the node's AddChildBiaoGaoNode, since an add with a parent is handed
    // on to that parent. An absent child is silent on `root`, which has a child, but logged on
    // `leaf`, which has none.
    ExpectRefusals("QARNBiaoGaoNode",
                   {
                       {"AddChildBiaoGaoNode", kInvalid, [&] { return !root->AddChildBiaoGaoNode(L"", kType); }},
                       {"AddChildBiaoGaoNode", kInvalid,
                        [&] { return !trees.AddBiaoGaoNode(kCategory, L"leaf", EQARNBiaoGaoNodeType{3}, root); }},
                       {"GetChildBiaoGaoNode", kEmptyID, [&] { return !root->GetChildBiaoGaoNode(L""); }},
                       {"RemoveChild", kInvalid, [&] { return !root->RemoveChild(L""); }},
                       {"RemoveChild", kInvalid, [&] { return !leaf->RemoveChild(L"any"); }},
                       {"RemoveChild", kSilent, [&] { return !root->RemoveChild(L"absent"); }},
                       {"IsExistChild", kInvalid, [&] { return !root->IsExistChild(L""); }},
                       {"IsExistChild", kInvalid, [&] { return !leaf->IsExistChild(L"any"); }},
                   });
    const EQARNBiaoGaoCategory invalid{-1};
    // A category of -1 is refused even with a parent given. Removing "leaf" by category fails
    // silently, because it is a child and not a root.
    ExpectRefusals("QARNHandleBiaoGaoSheZhi",
                   {
                       {"AddBiaoGaoNode", kInvalid, [&] { return !trees.AddBiaoGaoNode(invalid, L"id", kType, root); }},
                       {"GetBiaoGaoNode", kInvalidEnum, [&] { return !trees.GetBiaoGaoNode(invalid); }},
                       {"GetBiaoGaoNode", kInvalid, [&] { return !trees.GetBiaoGaoNode(invalid, L"root"); }},
                       {"RemoveBiaoGaoNode", kInvalid, [&] { return !trees.RemoveBiaoGaoNode(kCategory, L""); }},
                       {"RemoveBiaoGaoNode", kSilent, [&] { return !trees.RemoveBiaoGaoNode(kCategory, L"leaf"); }},
                       {"RemoveBiaoGaoNodes", kInvalidEnum, [&] { return !trees.RemoveBiaoGaoNodes(invalid); }},
                       {"RemoveBiaoGaoNodes", kSilent, [&] { return !trees.RemoveBiaoGaoNodes(kOther); }},
                       {"IsExistBiaoGaoNode", kInvalid, [&] { return !trees.IsExistBiaoGaoNode(kCategory, L""); }},
                       {"IsExistBiaoGaoNodes", kInvalidEnum, [&] { return !trees.IsExistBiaoGaoNodes(invalid); }},
                   });
}

}  // namespace
}  // namespace QARN::Test
