/*
 * Tests the anchorage settings, which are kept as records by floor and body type, and the base
 * values beside them. Adders create the record they need on first use, and later adders fill
 * further fields of the same record. The tests also cover who holds records made by the caller,
 * when a floor disappears, and what clearing leaves behind. Several calls take a key or text out
 * of the very record they change or delete.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Anchorage : public Host {
protected:
    // Dereferences the lookup unchecked, so a record for floor "1" and body "beam" must exist
    // before the call.
    SQARNMaoGuSheZhi& Record() { return *rules.GetMapGuSheZhiPtrByFloorIndexAndBodyType(L"1", L"beam"); }

    IQARNHandleMaoGuSheZhiValue& rules = *project->GetProjectSettingSection(true)->GetMaoGuSheZhiValue(true);
};

TEST_F(Anchorage, EachAdderWritesItsOwnField) {
    // The keys are valid here but the field number or the pointer is not. Both calls must fail
    // before a record is made, which the empty map confirms.
    EXPECT_FALSE(rules.AddMaoGuSheZhiList(L"1", L"beam", 102, {L"unknown field"}) ||
                 rules.AddMaoGuSheZhiExtra(L"1", L"beam", nullptr));
    EXPECT_THAT(rules.GetMaoGuSheZhiMap(), IsEmpty());
    EXPECT_TRUE(rules.AddMaoGuSheZhiText(L"1", L"beam", L"text"));
    rules.AddMaoGuSheZhiCode(L"1", L"beam", 7);
    // 100 selects the first list and 101 the second; 102 was refused above.
    rules.AddMaoGuSheZhiList(L"1", L"beam", 100, {L"first"});
    rules.AddMaoGuSheZhiList(L"1", L"beam", 101, {L"second"});
    rules.AddMaoGuSheZhiFirstValue(L"1", L"beam", L"a", 1);
    rules.AddMaoGuSheZhiSecondValue(L"1", L"beam", L"b", 2);
    // The name comes from the body type, as no call sets it. The reference is used again after
    // further additions, so these must not replace the record.
    const SQARNMaoGuSheZhi& r = Record();
    EXPECT_THAT(
        std::tie(r.Name, r.Text, r.Code, r.FirstList, r.SecondList, r.FirstValue, r.SecondValue),
        FieldsAre(L"beam", L"text", 7u, Texts{L"first"}, Texts{L"second"}, FieldsAre(L"a", 1u), FieldsAre(L"b", 2u)));

    auto* const extra = new SQARNMaoGuSheZhiExtra;
    extra->Items = {new SQARNMaoGuSheZhiExtraItem, nullptr};
    // Handing over the same object twice must not free it: its items are read from the record
    // afterwards. The null item has to be tolerated and kept. The test never deletes the object.
    EXPECT_TRUE(rules.AddMaoGuSheZhiExtra(L"1", L"beam", extra) && rules.AddMaoGuSheZhiExtra(L"1", L"beam", extra));
    EXPECT_THAT(r.Extra->Items, SizeIs(2));
}

TEST_F(Anchorage, AValueEndsTheMultiProtectedLayer) {
    // Forty characters exceed the small-string buffer of the common standard libraries, so the
    // text lives on the heap and a stale reference to it is more likely to show.
    const std::wstring text(40, L't');
    rules.SetMultiProtectedLayerValue(L"1", L"beam", {text});
    rules.SetMultiProtectedLayerValue(L"1", L"beam", {});
    const auto layers = [&] {
        return std::pair(Record().MultiProtectedLayer, Record().MultiProtectedLayerRows.size());
    };
    EXPECT_THAT(layers(), Pair(true, 2));
    // The text is taken from a row that this call removes, so it has to be stored before the rows
    // are cleared. A number of 0 still counts as a value.
    rules.AddMaoGuSheZhiSecondValue(L"1", L"beam", Record().MultiProtectedLayerRows[0].Text1, 0);
    EXPECT_THAT(layers(), Pair(false, 0));
    EXPECT_EQ(Record().SecondValue.Text, text);
    rules.SetMultiProtectedLayerValue(L"1", L"beam", {});
    // The new row is stored, but the flag stays false because the record now has a value.
    EXPECT_THAT(layers(), Pair(false, 1));
}

TEST_F(Anchorage, AFloorGoesWithItsLastRecord) {
    SQARNMaoGuSheZhi* const record = rules.CreateMaoGuSheZhi();
    record->Name = L"beam";
    // The text doubles as the floor key, so that both arguments of the removal below come from the
    // record being deleted.
    record->Text = L"1";
    EXPECT_TRUE(rules.SetMaoGuSheZhi(L"1", record));
    // The key is taken, even though by the same record; the refusal must leave that record intact.
    EXPECT_FALSE(rules.SetMaoGuSheZhi(L"1", record));
    EXPECT_TRUE(rules.RemoveConcreteMaoGuSheZhi(record->Text, record->Name));
    // Removing the only record also removes its floor.
    EXPECT_EQ(rules.GetMaoGuSetOfBody(L"1"), nullptr);
    rules.AddMaoGuSheZhiCode(L"1", L"beam", 0);
    EXPECT_TRUE(rules.RemoveMaoGuSheZhiOfAnFloor(L"1"));
    EXPECT_THAT(rules.GetMaoGuSheZhiMap(), IsEmpty());
}

TEST_F(Anchorage, TheFirstKeyedValueWinsAndPairsOutliveClearing) {
    // The second call returns true although its value is dropped, so success does not mean that
    // "y" was stored.
    EXPECT_TRUE(rules.AddKeyedValue(7, L"a", L"x") && rules.AddKeyedValue(7, L"a", L"y") &&
                rules.AddValuePair(L"a", L"b"));
    EXPECT_EQ(*rules.GetKeyedValues().at(7), (TextMap{{L"a", L"x"}}));
    // Clearing drops the keyed values but not the value pairs.
    rules.ClearMaoGuSheZhi();
    EXPECT_THAT(rules.GetKeyedValues(), IsEmpty());
    EXPECT_THAT(rules.GetValuePairs(), ElementsAre(Pair(L"a", L"b")));
    EXPECT_EQ(rules.GetMaoGuSheZhiAttr(), ~0u);
}

TEST_F(Anchorage, BaseValuesOnlyAccumulate) {
    IQARNBaseMaoGuVal& base = *project->GetProjectSettingSection(true)->GetBaseMaoGuVal(true);
    // Nothing is overwritten: the repeated key 1 leaves two equal pairs, while key 2 gets a branch
    // of its own. An empty text is a valid key at the second level.
    for (const int key : {1, 1, 2}) {
        base.AddBaseMaoGuVal(key, L"", L"second key", L"a", L"b");
    }
    EXPECT_THAT(*base.GetBaseMaoGuValMap().at(1)->at(L"")->at(L"second key"),
                ElementsAre(Pair(L"a", L"b"), Pair(L"a", L"b")));
}

TEST_F(Anchorage, Refusals) {
    // The adders for code, list and extra report under one shared name. A record without a name is
    // refused and stays with the caller, hence Own, which frees it.
    ExpectRefusals(
        "QARNHandleMaoGuSheZhiValue",
        {
            {"AddMaoGuSheZhiValue", kInvalid, [&] { return !rules.AddMaoGuSheZhiCode(L"", L"beam", 0); }},
            {"AddMaoGuSheZhiValue", kInvalid, [&] { return !rules.AddMaoGuSheZhiList(L"1", L"", 102, {}); }},
            {"AddMaoGuSheZhiValue", kInvalid, [&] { return !rules.AddMaoGuSheZhiExtra(L"1", L"", nullptr); }},
            {"SetMultiProtectedLayerValue", kInvalid,
             [&] { return !rules.SetMultiProtectedLayerValue(L"1", L"", {}); }},
            {"SetMaoGuSheZhi", kInvalid, [&] { return !rules.SetMaoGuSheZhi(L"1", nullptr); }},
            {"SetMaoGuSheZhi", kInvalid,
             [&] { return !rules.SetMaoGuSheZhi(L"1", Own(rules.CreateMaoGuSheZhi()).get()); }},
            {"GetMaoGuSetOfBody", kEmptyID, [&] { return !rules.GetMaoGuSetOfBody(L""); }},
            {"GetMapGuSheZhiPtrByFloorIndexAndBodyType", kInvalid,
             [&] { return !rules.GetMapGuSheZhiPtrByFloorIndexAndBodyType(L"1", L""); }},
            {"RemoveConcreteMaoGuSheZhi", kInvalid, [&] { return !rules.RemoveConcreteMaoGuSheZhi(L"", L"beam"); }},
            {"RemoveMaoGuSheZhiOfAnFloor", kEmptyID, [&] { return !rules.RemoveMaoGuSheZhiOfAnFloor(L""); }},
            {"RemoveConcreteMaoGuSheZhi", kSilent,
             [&] {
                 // Removing an absent record or floor fails without a report.
                 return !rules.RemoveConcreteMaoGuSheZhi(L"1", L"beam") && !rules.RemoveMaoGuSheZhiOfAnFloor(L"1");
             }},
        });
}

}  // namespace
}  // namespace QARN::Test
