/*
 * Checks the relation tables and the floor-and-body table that a project's topology section hands
 * out. One template runs the same adds, merges and removals on three relation tables and takes as
 * a parameter the merged set, the one result in which they differ. The second test follows floors
 * and bodies through a table of their own. The steps build on each other's leftovers, so their
 * order matters.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Topology : public Host {
protected:
    template <class Table>
    static void ExpectRelations(Table& table, const IDSet& afterMerge) {
        EXPECT_FALSE(table.AddRelations(L"", {L"x"}) || table.AddRelations(L"key", {}) ||
                     table.AddRelation(L"key", L""));
        // An empty identifier passes when it comes in a set with another. "key" gets x, then {"",
        // y} is merged in: the contact table ends with {x, y}, the others with {"", x, y}.
        EXPECT_TRUE(table.AddRelations(L"new", {L"", L"x"}) && table.AddRelation(L"key", L"x") &&
                    table.AddRelations(L"key", {L"", L"y"}));
        EXPECT_FALSE(table.AddRelation(L"key", L"x") || table.RemoveRelation(L"new", L"") ||
                     table.RemoveRelation(L"key", L"z"));
        // "new" keeps its empty identifier in the contact table too, so that table drops it only
        // when merging into a key it already has.
        EXPECT_EQ(table.GetRelationMap(), (RelationMap{{L"key", afterMerge}, {L"new", {L"", L"x"}}}));

        IDSet ids{L"mine"};
        EXPECT_TRUE(table.RemoveRelations(table.GetRelationMap().begin()->first));
        // A failed lookup leaves the caller's set alone, so "mine" survives.
        EXPECT_FALSE(table.RemoveRelations(L"key") || table.GetRelations(L"key", ids));
        EXPECT_THAT(ids, ElementsAre(L"mine"));
        // Removing the last relation keeps the key with an empty set, so the lookup succeeds and
        // clears `ids`.
        EXPECT_TRUE(table.AddRelation(L"key", L"only") && table.RemoveRelation(L"key", L"only") &&
                    table.GetRelations(L"key", ids));
        EXPECT_THAT(ids, IsEmpty());
    }

    IQARNTopologySection& section = *project->GetTopologySection(true);
};

TEST_F(Topology, OnlyTheContactTableSkipsAnEmptyIdentifier) {
    ExpectRelations(*section.GetRefOfContact(true), {L"x", L"y"});
    ExpectRelations(*section.GetRefOfContained(true), {L"", L"x", L"y"});
    ExpectRelations(*section.GetRefOfIntersection(true), {L"", L"x", L"y"});
    // Makes the fourth table as well, so that the release has four to drop.
    section.GetRefOfFloorAndBody(true);
    section.ReleaseAllRelations();
    EXPECT_FALSE(section.GetRefOfContact(false) || section.GetRefOfContained(false) ||
                 section.GetRefOfIntersection(false) || section.GetRefOfFloorAndBody(false));
}

TEST_F(Topology, AFloorTakesItsBodiesWithIt) {
    IQARNRefOfFloorAndBody& table = *section.GetRefOfFloorAndBody(true);
    // Refused while the table has no floors; once it has some, removing an absent one returns
    // true.
    EXPECT_FALSE(table.RemoveFloor(L"f2"));
    EXPECT_TRUE(table.AddFloor(L"f1", 1) && table.AddFloor(L"f2", 2));
    EXPECT_TRUE(table.AddBody(L"b1", L"f1", L"f2") && table.AddBody(L"b2", L"f2", L"f3") &&
                table.AddBody(L"b3", L"f3", L"f4"));
    EXPECT_FALSE(table.AddFloor(L"f1", 9) || table.AddFloor(L"", 0) || table.AddBody(L"b1", L"x", L"y") ||
                 table.AddBody(L"b4", L"x", L""));

    EXPECT_TRUE(table.RemoveFloor(L"f3")) << "absent, and so it takes no body";
    // The stored pair is the reverse of the arguments: b1 was added with f1, f2, so `first` is f2.
    // Removing f2 takes b1, which names it second, and b2, which names it first; b3 names only f3
    // and f4.
    EXPECT_TRUE(table.RemoveFloor(table.GetBodyMap().at(L"b1").first));
    EXPECT_THAT(table.GetBodyMap(), ElementsAre(Key(L"b3")));

    double value = 0;
    TextPair floors;
    EXPECT_TRUE(table.GetFloorValue(L"f1", value) && table.GetBody(L"b3", floors));
    EXPECT_THAT(std::tuple(value, floors), FieldsAre(1, Pair(L"f4", L"f3")));
    EXPECT_TRUE(table.RemoveBody(L"b3"));
    EXPECT_FALSE(table.GetFloorValue(L"f2", value) || table.GetBody(L"b3", floors) || table.RemoveBody(L"b3"));
    // Unlike the relation lookup, a failed one here resets its output, to 0 and to two empty
    // texts.
    EXPECT_THAT(std::tuple(value, floors), FieldsAre(0, Pair(L"", L"")));
}

}  // namespace
}  // namespace QARN::Test
