/*
 * Covers sets of two sorts, bills that form trees and quotas that take no children, and the
 * manager that stores them. The manager creates the sets, keeps them in two separate lists and
 * also has a map from a key to numbered entries. Copying is the main subject: a set copies its
 * fields and subtree into another set, and a manager copies its two lists into another manager.
 * The other tests deal with removal, lookups in the map and refused input.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

using Set = IQARNQingDanDingEShuXing;

class BillsAndQuotas : public Host {
protected:
    Set* AddBill(Set& parent, const std::wstring& id) {
        Set* const child = manager.OnCreateQingDanObject(id);
        // From here on the parent owns the child, and the pointer is returned for further setup
        // only.
        EXPECT_TRUE(parent.AddChild(child));
        return child;
    }

    Set* Quota(const std::wstring& id, const std::wstring& text3 = L"") {
        Set* const quota = manager.OnCreateDingEShuXing(id, nullptr);
        quota->SetAttrText3(text3);
        return quota;
    }

    // Writes a tree as its ID followed by its children in brackets, so a bill with one child reads
    // "bill(child())". It calls itself for each level, which suits small trees.
    static std::wstring Outline(const Set& set) {
        std::wstring outline = set.GetID() + L'(';
        for (const Set* const child : set.GetChildren()) {
            outline += Outline(*child);
        }
        return outline + L')';
    }

    IQARNQingDanDingEMgrOfComp& manager = *project->GetQingDanDingEMgrOfComp();
    // Has to follow manager, which creates it.
    Owned<Set> bill{manager.OnCreateQingDanObject(L"bill")};
};

TEST_F(BillsAndQuotas, ABillCopiesItsWholeTree) {
    // Leaves each text set to its position, "0" for the first and "6" for the extra text, which
    // the checks on the copies rely on.
    ExpectSeparateTexts(
        *bill, std::pair(&Set::SetAttrText1, &Set::GetAttrText1), std::pair(&Set::SetAttrText2, &Set::GetAttrText2),
        std::pair(&Set::SetAttrText3, &Set::GetAttrText3), std::pair(&Set::SetAttrText4, &Set::GetAttrText4),
        std::pair(&Set::SetAttrText5, &Set::GetAttrText5), std::pair(&Set::SetAttrText6, &Set::GetAttrText6),
        std::pair(&Set::SetExtraText, &Set::GetExtraText));
    bill->SetKindAndPairs({2, {{L"a", L"b"}}});
    bill->SetAttrFlag(true);
    bill->SetAttr(9);
    bill->AddAccessoryMeasureItem({L"1", L"key", L"3"});
    bill->AddCalcuItemCharacter(L"1", L"", L"3");
    Set* const child = AddBill(*bill, L"child");
    // Creating a quota through a set does not attach it; the AddChild call below does.
    Set* const quota = child->OnCreateDingEShuXing(L"quota");
    quota->SetExtraInfo({5, {L"extra"}});
    child->AddChild(quota);
    // A second child with the same ID is accepted, and the copy must have both.
    AddBill(*bill, L"child");

    const auto copy = Own(manager.OnCreateQingDanObject(L"copy"));
    const auto asQuota = Own(Quota(L"as quota"));
    // The destinations are the source itself, null, a bill and a quota, so each way through CopyTo
    // is taken once.
    for (Set* const destination : std::vector<Set*>{bill.get(), nullptr, copy.get(), asQuota.get()}) {
        bill->CopyTo(destination);
    }
    // The source goes first, so a copy that shared a child or an item with it would fail in the
    // checks below.
    bill.reset();
    for (Set* const set : {copy.get(), asQuota.get()}) {
        EXPECT_THAT((Texts{set->GetAttrText1(), set->GetAttrText2(), set->GetAttrText3(), set->GetAttrText4(),
                           set->GetAttrText5(), set->GetAttrText6()}),
                    ElementsAre(L"0", L"1", L"2", L"3", L"4", L"5"));
        EXPECT_THAT(set->GetKindAndPairs(), FieldsAre(2u, SizeIs(1)));
        EXPECT_THAT(set->GetAccessoryMeasureItems(), ElementsAre(Pointee(FieldsAre(L"1", L"key", L"3"))));
        // The flag is copied, but the attribute set to 9 is not, and both copies show 1.
        EXPECT_EQ(std::tuple(set->GetAttrFlag(), set->GetAttr()), std::tuple(true, 1u));
    }
    // A quota receives the common fields only, without children or extra text. Both destinations
    // keep their own IDs.
    EXPECT_EQ(std::tuple(Outline(*asQuota), asQuota->GetExtraText()), std::tuple(L"as quota()", L""));
    EXPECT_EQ(std::tuple(Outline(*copy), copy->GetExtraText()), std::tuple(L"copy(child(quota())child())", L"6"));
    EXPECT_THAT(copy->GetCalcuItemCharacters(), ElementsAre(Pointee(FieldsAre(L"1", L"", L"3"))));
    Set& copiedQuota = *copy->GetChildByID(L"child")->GetChildByID(L"quota");
    // The copied quota must refer to its new parent, not to the child of the freed source.
    EXPECT_EQ(copiedQuota.GetOwner(), copy->GetChildByID(L"child"));
    EXPECT_THAT(*copiedQuota.GetExtraInfo(), FieldsAre(5u, Texts{L"extra"}));

    copiedQuota.CopyTo(copy.get());
    EXPECT_EQ(copy->GetExtraText(), L"6") << "a quota set has none to give";
}

// The destination is part of the tree being copied. Reading children while adding them would find
// the new ones again and never end, so the expected result is the tree as it was at the call.
TEST_F(BillsAndQuotas, CopyingIntoADescendantTakesTheTreeAsItWas) {
    bill->SetAttrText1(L"of the root");
    Set* const a = AddBill(*bill, L"a");
    bill->CopyTo(a);
    EXPECT_EQ(Outline(*bill), L"bill(a(a()))");
    EXPECT_EQ(a->GetAttrText1(), L"of the root");
    // The inner a is a copy of a from before it received the root's text, so its own text is still
    // empty.
    EXPECT_EQ(a->GetChildByID(L"a")->GetAttrText1(), L"");
}

TEST_F(BillsAndQuotas, ADeepChainIsCopiedAndFreed) {
    Set* last = bill.get();
    for (int depth = 0; depth < kDeep; ++depth) {
        last = AddBill(*last, L"b");
    }
    // The chain has kDeep levels below bill and its copy goes under the last one, so about twice
    // as many are freed when the fixture ends. Neither step can afford one nested call per level.
    bill->CopyTo(last);
    EXPECT_TRUE(last->HasChildren());
}

TEST_F(BillsAndQuotas, ASetRemovesTheFirstMatchAndRefusesBadInput) {
    // Receives the result of each successful lookup.
    SQARNAccessoryMeasureItem item;
    bill->AddAccessoryMeasureItem({L"first", L"key"});
    bill->AddAccessoryMeasureItem({L"second", L"key"});
    // Both items have the same key. One removal takes the first, so the lookup after it must still
    // succeed, with the second.
    EXPECT_TRUE(bill->RemoveAccessoryMeasureItem(L"key") && bill->GetAccessoryMeasureItem(L"key", item));
    ExpectRefusals(
        "QARNQingDanDingEShuXing",
        {
            {"AddAccessoryMeasureItem", kEmptyID,
             [&] {
                 return !bill->AddAccessoryMeasureItem({L"text", L""});
             }},
            {"GetAccessoryMeasureItem", kEmptyID, [&] { return !bill->GetAccessoryMeasureItem(L"", item); }},
            {"GetAccessoryMeasureItem", kSilent, [&] { return !bill->GetAccessoryMeasureItem(L"absent", item); }},
            {"RemoveAccessoryMeasureItem", kEmptyID, [&] { return !bill->RemoveAccessoryMeasureItem(L""); }},
        });
    // The failed lookups above were given this same item and must not have changed it.
    EXPECT_EQ(item.Text1, L"second");

    // The bill needs a child and a calculation item for the rows below, because a search in an
    // empty collection is reported as invalid, while an absent ID in a filled one is silent. The
    // leaf stands for the empty case.
    Set* const leaf = AddBill(*bill, L"leaf");
    const auto quota = Own(Quota(L"quota"));
    bill->AddCalcuItemCharacter(L"", L"key", L"");
    ExpectRefusals(
        "QARNQingDanShuXing",
        {
            {"AddChild", kInvalid, [&] { return !bill->AddChild(nullptr); }},
            {"AddChild", kSilent, [&] { return !leaf->AddChild(leaf) && !leaf->AddChild(bill.get()); }},
            {"AddChild", kSilent, [&] { return !quota->AddChild(bill.get()) && !quota->OnCreateDingEShuXing(L"id"); }},
            {"GetChildByID", kInvalid, [&] { return !bill->GetChildByID(L""); }},
            {"GetChildByID", kInvalid, [&] { return !leaf->GetChildByID(L"any"); }},
            {"GetChildByID", kSilent, [&] { return !bill->GetChildByID(L"absent"); }},
            {"RemoveChildByID", kInvalid, [&] { return !bill->RemoveChildByID(L""); }},
            {"RemoveChildByID", kInvalid, [&] { return !leaf->RemoveChildByID(L"any"); }},
            {"IsExistChild", kSilent, [&] { return !bill->IsExistChild(L"") && !leaf->IsExistChild(L"any"); }},
            {"RemoveCalcuItemCharacter", kInvalid, [&] { return !bill->RemoveCalcuItemCharacter(L""); }},
            {"RemoveCalcuItemCharacter", kInvalid, [&] { return !leaf->RemoveCalcuItemCharacter(L"key"); }},
            {"RemoveCalcuItemCharacter", kSilent, [&] { return !bill->RemoveCalcuItemCharacter(L"absent"); }},
            {"OnCreateDingEShuXing", kSilent, [&] { return !bill->OnCreateDingEShuXing(L""); }},
        });
    // Checks that the refused calls left the bill's own entries in place. Removing the leaf frees
    // it, so its pointer ends here.
    EXPECT_TRUE(bill->RemoveCalcuItemCharacter(L"key") && bill->RemoveChildByID(leaf->GetID()));
    EXPECT_FALSE(bill->HasChildren());
}

TEST_F(BillsAndQuotas, TheManagerKeepsTwoListsAndCopiesOnlyThose) {
    // Two quotas with the same ID go into the list. The text "first" tells them apart later.
    manager.AddValueByDingEPattern(Quota(L"quota", L"first"));
    manager.AddValueByDingEPattern(bill->OnCreateDingEShuXing(L"quota"));
    // Copying and clearing must both cope with a null entry.
    manager.GetDingEObjects().push_back(nullptr);
    AddBill(*bill, L"child");
    // The manager owns the bill from now on, so the calls that use bill have to come before this
    // one.
    manager.AddValueByQingDanPattern(bill.release());
    manager.AddQingDanDingEOfComp(L"key", {1, 2, Quota(L"mapped")});

    const auto owner = Own(new CQARNTemplateComponent(Type::Door, L"id", nullptr));
    IQARNQingDanDingEMgrOfComp& copy = *owner->GetQingDanDingEMgrOfComp(true);
    // Old contents in both destination lists show that CopyTo replaces rather than appends.
    copy.AddValueByDingEPattern(Quota(L"old"));
    copy.AddValueByQingDanPattern(Quota(L"old"));
    manager.CopyTo(&manager);
    manager.CopyTo(&copy);
    // Emptying the source before looking at the copy proves that the copy has sets of its own.
    manager.ClearAll();
    EXPECT_FALSE(manager.HasDingEObject() || manager.HasQingDanObject() || !manager.GetQingDanDingEMapOfComp().empty());

    // The map is left out of the copy, although the source had one entry.
    EXPECT_THAT(copy.GetQingDanDingEMapOfComp(), IsEmpty());
    EXPECT_FALSE(copy.IsExistDingEObject(L"old") || copy.IsExistQingDanObject(L"old") ||
                 copy.IsExistDingEObject(L"bill"));
    EXPECT_EQ(Outline(*copy.GetQingDanObjectByQingDanPattern(L"bill")), L"bill(child())");
    // With equal IDs, the lookup returns the one added first.
    EXPECT_EQ(copy.GetDingEObjectByDingEPattern(L"quota")->GetAttrText3(), L"first");
    EXPECT_TRUE(copy.RemoveDingEObjectByDingEPattern(L"quota") && copy.RemoveQingDanObjectByQingDanPattern(L"bill"));
    // One removal took one quota. The other was created by the bill, but its copy has no owner.
    EXPECT_EQ(copy.GetDingEObjectByDingEPattern(L"quota")->GetOwner(), nullptr);
}

TEST_F(BillsAndQuotas, TheMapTellsSetsApartByKeyAndThirdText) {
    Set* const replacement = Quota(L"id", L"a");
    Set* const b = Quota(L"id", L"b");
    manager.AddQingDanDingEOfComp(L"key", {1, 1, Quota(L"id", L"a")});
    manager.AddQingDanDingEOfComp(L"key", {2, 2, b});
    // Same key and same third text "a", so this takes the place of the first entry and leaves the
    // one with "b" alone.
    manager.AddQingDanDingEOfComp(L"key", {3, 3, replacement});
    // The object is already in the map. Only the numbers may change, to 4 and 5; freeing the old
    // object on replacement would destroy the one being added.
    manager.AddQingDanDingEOfComp(L"key", {4, 5, replacement});
    // An entry without an object is ignored, so 6 does not appear below.
    manager.AddQingDanDingEOfComp(L"key", {6, 6, nullptr});
    EXPECT_THAT(manager.GetQingDanDingEMapOfComp(),
                ElementsAre(Pair(L"key", FieldsAre(4u, 5u, replacement)), Pair(L"key", FieldsAre(2u, 2u, b))));

    // The third text comes first and the key second, the reverse of the order when adding. Both
    // are read from the entry being removed, so they must not be used after it is gone.
    manager.RemoveQingDanDingEOfComp(replacement->GetAttrText3(), manager.GetQingDanDingEMapOfComp().begin()->first);
    // A missing entry is returned as the largest unsigned value twice and a null object.
    EXPECT_THAT(manager.GetQingDanDingEOfComp(L"a", L"key"), FieldsAre(~0u, ~0u, nullptr));
    EXPECT_EQ(manager.GetQingDanDingEOfComp(L"b", L"key").Object, b);
    // The text "b" exists, but under another key, so both parts have to match.
    EXPECT_EQ(manager.GetQingDanDingEOfComp(L"b", L"a").Object, nullptr);
}

TEST_F(BillsAndQuotas, ManagerRefusals) {
    // Empty IDs and null sets are reported, whereas the existence checks just answer false for an
    // empty ID.
    ExpectRefusals(
        "QARNQingDanDingEMgrOfComp",
        {
            {"OnCreateQingDanObject", kEmptyID, [&] { return !manager.OnCreateQingDanObject(L""); }},
            {"OnCreateDingEShuXing", kEmptyID, [&] { return !manager.OnCreateDingEShuXing(L"", nullptr); }},
            {"AddValueByDingEPattern", kInvalid, [&] { return !manager.AddValueByDingEPattern(nullptr); }},
            {"AddValueByQingDanPattern", kInvalid, [&] { return !manager.AddValueByQingDanPattern(nullptr); }},
            {"GetDingEObjectByDingEPattern", kEmptyID, [&] { return !manager.GetDingEObjectByDingEPattern(L""); }},
            {"GetQingDanObjectByQingDanPattern", kEmptyID,
             [&] { return !manager.GetQingDanObjectByQingDanPattern(L""); }},
            {"RemoveDingEObjectByDingEPattern", kEmptyID,
             [&] { return !manager.RemoveDingEObjectByDingEPattern(L""); }},
            {"RemoveQingDanObjectByQingDanPattern", kEmptyID,
             [&] { return !manager.RemoveQingDanObjectByQingDanPattern(L""); }},
            {"RemoveQingDanObjectByQingDanPattern", kSilent,
             [&] { return !manager.RemoveQingDanObjectByQingDanPattern(L"absent"); }},
            {"IsExistDingEObject", kSilent,
             [&] { return !manager.IsExistDingEObject(L"") && !manager.IsExistQingDanObject(L""); }},
        });
}

}  // namespace
}  // namespace QARN::Test
