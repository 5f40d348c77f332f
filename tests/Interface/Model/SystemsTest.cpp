#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Systems : public Host {
protected:
    IQARNSystemMgr& manager = *project->GetSystemMgr(true);
};

TEST_F(Systems, ADomainGoesWithItsLastNode) {
    IQARNSystemNode* const node = manager.OnCreateSystemNode(1, L"water");
    EXPECT_EQ(manager.OnCreateSystemNode(1, L"water"), node);
    EXPECT_NE(manager.OnCreateSystemNode(-2, L"water"), node);
    ExpectSeparateTexts(*node, std::pair(&IQARNSystemNode::SetText1, &IQARNSystemNode::GetText1),
                        std::pair(&IQARNSystemNode::SetText2, &IQARNSystemNode::GetText2),
                        std::pair(&IQARNSystemNode::SetText3, &IQARNSystemNode::GetText3),
                        std::pair(&IQARNSystemNode::SetText4, &IQARNSystemNode::GetText4));
    node->SetIntValue2(2);
    node->SetIntValue3(3);
    EXPECT_EQ(std::tuple(node->GetIntValue1(), node->GetIntValue2(), node->GetIntValue3()), std::tuple(0, 2, 3));

    EXPECT_TRUE(manager.RemoveSystemNode(1, manager.GetSystemNode(1, L"water")->GetName()));
    EXPECT_THAT(manager.GetSystemNodes(), ElementsAre(Key(-2)));
    EXPECT_TRUE(manager.RemoveDomain(-2));
    EXPECT_THAT(manager.GetSystemNodes(), IsEmpty());
}

TEST_F(Systems, LayModesAccumulateAndTextListsAreReplaced) {
    const MEPLayModeInfos made{manager.OnCreateMEPLayModeInfo(L"F1"), manager.OnCreateMEPLayModeInfo(L"F1")};
    EXPECT_EQ(manager.GetMEPLayModeInfoByFloor(L"F1"), made);
    manager.SetTextMapList(1, {{}, {}});
    manager.SetTextMapList(1, {{{2, L"text"}}});
    EXPECT_THAT(manager.GetTextMapList(1), ElementsAre(TextTable{{2, L"text"}}));
    EXPECT_THAT(manager.GetTextMapList(2), IsEmpty());
}

TEST_F(Systems, Refusals) {
    manager.GetSystemNodes()[7];
    ExpectRefusals(
        "QARNSystemMgr",
        {
            {"OnCreateSystemNode", kInvalidEnum, [&] { return !manager.OnCreateSystemNode(-1, L"name"); }},
            {"OnCreateSystemNode", kInvalidEnum, [&] { return !manager.OnCreateSystemNode(1, L""); }},
            {"RemoveDomain", kInvalidEnum, [&] { return !manager.RemoveDomain(-1); }},
            {"RemoveDomain", kSilent, [&] { return !manager.RemoveDomain(1) && !manager.RemoveDomain(7); }},
            {"RemoveSystemNode", kInvalidEnum, [&] { return !manager.RemoveSystemNode(1, L""); }},
            {"GetSystemNode", kInvalidEnum, [&] { return !manager.GetSystemNode(-1, L"name"); }},
            {"GetSystemNodesByDomainName", kInvalidEnum,
             [&] { return manager.GetSystemNodesByDomainName(-1).empty(); }},
            {"GetSystemNodesByDomainName", kSilent, [&] { return manager.GetSystemNodesByDomainName(1).empty(); }},
            {"OnCreateMEPLayModeInfo", kInvalid, [&] { return !manager.OnCreateMEPLayModeInfo(L""); }},
            {"GetMEPLayModeInfoByFloor", kInvalid, [&] { return manager.GetMEPLayModeInfoByFloor(L"").empty(); }},
        });
    EXPECT_THAT(manager.GetSystemNodes(), ElementsAre(Key(7)));
}

}  // namespace
}  // namespace QARN::Test
