/*
 * Exercises a tree of profile nodes whose top level is held by a manager and whose lower levels
 * are held by their parent nodes. A node's type decides whether it can create a custom profile, a
 * custom reinforcement or neither. Lookups and removals go by ID and reach direct children, while
 * collecting by type walks the whole subtree. The last test follows a reinforcement node down to
 * its contents and their formulas.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Node = IQARNCustomProfileTreeNode;
using NodeType = EQARNProfileTreeNodeType;

class ProfileForest : public Host {
protected:
    IQARNCustomProfileTemplateMgr& manager = *project->GetCustomProfileTemplateMgr(true);
    // Must stay below manager, since members are initialised in declaration order and this one
    // calls it.
    Node* root = manager.AddNewNodeToRoot(L"root", L"name", NodeType::Plain);
};

TEST_F(ProfileForest, ANodeOwnsWhatItsTypeSays) {
    for (const std::uint32_t type : {0u, 1u, 2u, 3u}) {
        Node& node = *root->AddNewChildNode(std::to_wstring(type), L"name", NodeType{type});
        EXPECT_EQ(std::tuple(node.GetNodeType(), node.GetParentNode(), node.GetName()),
                  std::tuple(NodeType{type}, root, L"name"));
        // The false argument asks without creating. It has to come before the calls with true,
        // which create the object when the type allows it and would make this check fail.
        EXPECT_FALSE(node.GetCustomProfile(false) || node.GetCustomReinforcement(false));
        EXPECT_EQ(node.GetCustomProfile(true) != nullptr, type == 1);
        EXPECT_EQ(node.GetCustomReinforcement(true) != nullptr, type == 2);
    }
    // The profile made inside the loop is still there for a call with false, and it carries its
    // node's ID, "1".
    EXPECT_EQ(root->GetChildNodeByID(L"1")->GetCustomProfile(false)->GetID(), L"1");
    // The ID is read from the very node being removed, so the removal must not rely on that
    // argument once the node is gone.
    EXPECT_TRUE(root->RemoveChildNodeByID(root->GetChildNodeByID(L"2")->GetID()));
    EXPECT_FALSE(root->IsExistChildNode(L"2"));
    // Removing the top node takes its remaining children along, and root must not be used
    // afterwards.
    EXPECT_TRUE(manager.RemoveChildNodeFromRoot(root->GetID()));
    EXPECT_FALSE(manager.HasChildNodes());
}

// The tree is root with children z and a, a further "a" under z, and a second top node "a". The ID
// "a" can occur three times because uniqueness applies among siblings only.
TEST_F(ProfileForest, CollectsEachNodeBeforeItsChildren) {
    Node* const z = root->AddNewChildNode(L"z", L"", NodeType::Profile);
    Node* const a = root->AddNewChildNode(L"a", L"", NodeType::Profile);
    Node* const below = z->AddNewChildNode(L"a", L"", NodeType::Profile);
    Node* const second = manager.AddNewNodeToRoot(L"a", L"", NodeType::Profile);
    // Starts with an entry that the first collection has to discard.
    ProfileTreeNodes nodes{root};
    manager.GetNodesByType(nodes, NodeType::Profile);
    // Asking for the invalid type leaves the earlier result as it is, neither cleared nor
    // extended.
    manager.GetNodesByType(nodes, NodeType::Invalid);
    // Called on a node, collecting appends instead of replacing, and takes the descendants without
    // the node itself. That is why below appears a second time at the end while z does not.
    z->CollectNodesOfType(nodes, NodeType::Profile);
    EXPECT_THAT(nodes, ElementsAre(z, below, a, second, below));

    // Passing a node list that owns its entries as the output must change nothing. Clearing it
    // first, as is done for an ordinary output, would lose the nodes being walked.
    manager.GetNodesByType(manager.GetChildNodes(), NodeType::Profile);
    z->CollectNodesOfType(z->GetChildNodes(), NodeType::Profile);
    EXPECT_THAT(manager.GetChildNodes(), ElementsAre(root, second)) << "an owning list is no output";
    EXPECT_THAT(z->GetChildNodes(), ElementsAre(below));
}

// A walk or a destructor that called itself once per level would need stack space in proportion to
// kDeep.
TEST_F(ProfileForest, ADeepChainIsCollectedAndFreed) {
    for (int depth = 0; depth < kDeep; ++depth) {
        // root moves down with each step and ends as the deepest node, which a parent-first walk
        // must deliver last.
        root = root->AddNewChildNode(L"n", L"", NodeType::OtherPlain);
    }
    ProfileTreeNodes nodes;
    manager.GetNodesByType(nodes, NodeType::OtherPlain);
    EXPECT_EQ(nodes.back(), root);
}

TEST_F(ProfileForest, Refusals) {
    // The grandchild is there to show that looking up an ID does not go below the direct children.
    root->AddNewChildNode(L"child", L"", NodeType::Plain)->AddNewChildNode(L"grandchild", L"", NodeType::Plain);
    // Types 4 and 7 are both refused, but with different reports. The existence check answers
    // false for an empty ID without the report that GetChildNodeByID gives.
    ExpectRefusals(
        "QARNCustomProfileTreeNode",
        {
            {"AddNewChildNode", kInvalid, [&] { return !root->AddNewChildNode(L"", L"", NodeType::Plain); }},
            {"AddNewChildNode", kInvalid, [&] { return !root->AddNewChildNode(L"new", L"", NodeType{4}); }},
            {"AddNewChildNode", kSilent, [&] { return !root->AddNewChildNode(L"new", L"", NodeType{7}); }},
            {"AddNewChildNode", kSilent, [&] { return !root->AddNewChildNode(L"child", L"", NodeType::Plain); }},
            {"GetChildNodeByID", kEmptyID, [&] { return !root->GetChildNodeByID(L""); }},
            {"GetChildNodeByID", kSilent, [&] { return !root->GetChildNodeByID(L"grandchild"); }},
            {"RemoveChildNodeByID", kEmptyID, [&] { return !root->RemoveChildNodeByID(L""); }},
            {"IsExistChildNode", kSilent, [&] { return !root->IsExistChildNode(L""); }},
        });
    // For the manager, type 4 is reported in the same way as an empty ID, unlike in a node.
    // "child" exists one level down, so removing it from the top level fails.
    ExpectRefusals(
        "QARNCustomProfileTemplateMgr",
        {
            {"AddNewNodeToRoot", kEmptyID, [&] { return !manager.AddNewNodeToRoot(L"", L"", NodeType::Plain); }},
            {"AddNewNodeToRoot", kEmptyID, [&] { return !manager.AddNewNodeToRoot(L"new", L"", NodeType{4}); }},
            {"AddNewNodeToRoot", kSilent, [&] { return !manager.AddNewNodeToRoot(L"root", L"", NodeType::Plain); }},
            {"GetChildNodeFromRoot", kEmptyID, [&] { return !manager.GetChildNodeFromRoot(L""); }},
            {"RemoveChildNodeFromRoot", kEmptyID, [&] { return !manager.RemoveChildNodeFromRoot(L""); }},
            {"RemoveChildNodeFromRoot", kSilent, [&] { return !manager.RemoveChildNodeFromRoot(L"child"); }},
            {"IsExistChild", kEmptyID, [&] { return !manager.IsExistChild(L""); }},
            {"OnCreateCustomProfile", kSilent, [&] { return !manager.OnCreateCustomProfile(L"", L"name"); }},
        });
}

TEST_F(ProfileForest, ACustomReinforcementKeepsContentsWithFormulas) {
    auto& reinforcement = *root->AddNewChildNode(L"id", L"", NodeType::Reinforcement)->GetCustomReinforcement(true);
    // The reinforcement takes over its node's ID and starts with the value -1.
    EXPECT_EQ(std::tuple(reinforcement.GetID(), reinforcement.GetValue()), std::tuple(L"id", -1));
    ExpectSeparateTexts(reinforcement,
                        std::pair(&IQARNCustomReinforcement::SetName, &IQARNCustomReinforcement::GetName),
                        std::pair(&IQARNCustomReinforcement::SetText3, &IQARNCustomReinforcement::GetText3));
    // Gives ClearAll a record to empty, next to the contents added below.
    reinforcement.AddNewRecord();

    using Content = IQARNCustomReinforcementContent;
    Content& content = *reinforcement.AddNewContent();
    ExpectSeparateTexts(
        content, std::pair(&Content::SetText1, &Content::GetText1), std::pair(&Content::SetText2, &Content::GetText2),
        std::pair(&Content::SetText3, &Content::GetText3), std::pair(&Content::SetText4, &Content::GetText4),
        std::pair(&Content::SetText5, &Content::GetText5));
    EXPECT_TRUE(content.AddFormula(L"x", L"", L"", false) && content.AddFormula(L"y", L"1", L"2", true));
    // The name passed is the VarName field of the formula about to be removed, so it must not be
    // read after that formula is freed.
    EXPECT_TRUE(content.RemoveFormulaByVarName(content.GetFormulaByVarName(L"x")->VarName));
    // Variable names are unique and case-sensitive: "Y" is not found although "y" exists. The
    // refused second "y" must leave the first one's texts and flag alone, as the check after this
    // list confirms.
    ExpectRefusals("QARNCustomReinforcementContent",
                   {
                       {"AddFormula", kEmptyID, [&] { return !content.AddFormula(L"", L"", L"", false); }},
                       {"AddFormula", kSilent, [&] { return !content.AddFormula(L"y", L"", L"", false); }},
                       {"GetFormulaByVarName", kEmptyID, [&] { return !content.GetFormulaByVarName(L""); }},
                       {"GetFormulaByVarName", kSilent, [&] { return !content.GetFormulaByVarName(L"Y"); }},
                       {"RemoveFormulaByVarName", kEmptyID, [&] { return !content.RemoveFormulaByVarName(L""); }},
                       {"RemoveFormulaByVarName", kSilent, [&] { return !content.RemoveFormulaByVarName(L"x"); }},
                   });
    EXPECT_THAT(content.GetFormulas(), ElementsAre(Pointee(FieldsAre(L"y", L"1", L"2", true))));

    EXPECT_TRUE(reinforcement.ClearAll());
    EXPECT_TRUE(reinforcement.GetContents().empty() && reinforcement.GetRecords().empty());
}

}  // namespace
}  // namespace QARN::Test
