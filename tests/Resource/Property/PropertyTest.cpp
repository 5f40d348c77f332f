/*
 * Creates properties of kinds 0 to 6 through the project's property center and checks how each
 * stores its data. Simple kinds hold texts with a tag, list kinds hold distinct texts in insertion
 * order, and a table holds two such lists side by side. A complex property owns other properties,
 * which makes it a tree, so it also has to keep names unique among siblings and refuse cycles. The
 * helper returns each object as an owner of its concrete class.
 */
#include "Support/Host.h"

namespace QARN::Test {
namespace {

class Property : public Host {
protected:
    template <class T>
    Owned<T> Create(std::uint32_t kind, const std::wstring& name = L"name") {
        CQARNProperty* const property =
            project->GetPrivatePropertyCenter()->CreatePropertyObj(EQARNPropertyType{kind}, name);
        EXPECT_EQ(property->GetKind(), EQARNPropertyType{kind});
        EXPECT_EQ(property->GetName(), name);
        // Casting to a reference throws if the kind produced another class, so a wrong mapping
        // ends the test here instead of passing on a null pointer.
        return Own(&dynamic_cast<T&>(*property));
    }

    Owned<CQARNComplexProperty> Complex(const std::wstring& name) { return Create<CQARNComplexProperty>(6, name); }
};

TEST_F(Property, ValuesKeepTheirTextsAndTagsApart) {
    // Needs no further checks: Create itself verifies the class, the kind and that an empty name
    // is accepted.
    Create<CQARNPropertyReferenceValue>(2, L"");

    const auto single = Create<CQARNPropertySingleValue>(0);
    // 23 is the tag before any value is set; the bounded and table kinds start with it too.
    EXPECT_EQ(single->GetValueTag(), 23u);
    single->SetValue(L"value", 1);
    single->SetPropertyText(L"text");
    EXPECT_EQ(std::tuple(single->GetValue(), single->GetValueTag(), single->GetPropertyText()),
              std::tuple(L"value", 1u, L"text"));

    const auto bounded = Create<CQARNPropertyBoundedValue>(4);
    EXPECT_EQ(bounded->GetBoundTag(), 23u);
    bounded->SetBound1(L"low");
    bounded->SetBound2(L"high");
    bounded->SetBoundTag(2);
    EXPECT_EQ(std::tuple(bounded->GetBound1(), bounded->GetBound2(), bounded->GetBoundTag()),
              std::tuple(L"low", L"high", 2u));
}

TEST_F(Property, ListsHoldEachTextOnceAndInOrder) {
    // Takes the owner by value, so one generic check serves both list classes and frees the list
    // when it returns.
    const auto check = [](auto list) {
        // Added in descending order, so a list that sorted its texts would fail the comparison
        // below.
        EXPECT_TRUE(list->AddValue(L"c") && list->AddValue(L"b") && list->AddValue(L"a"));
        EXPECT_FALSE(list->AddValue(L"") || list->AddValue(L"b") || list->RemoveValue(L"") || list->RemoveValue(L"B"));
        // Passes the stored "b" itself, so the removal must finish comparing before it erases the
        // element it was given.
        EXPECT_TRUE(list->RemoveValue(list->GetValues()[1]));
        EXPECT_THAT(list->GetValues(), ElementsAre(L"c", L"a"));
        list->ClearValues();
        EXPECT_THAT(list->GetValues(), IsEmpty());
    };
    check(Create<CQARNPropertyListValue>(3));
    check(Create<CQARNPropertyEnumeratoredValue>(5));
}

TEST_F(Property, TheTwoListsOfATableAreIndependent) {
    const auto table = Create<CQARNPropertyTableValue>(1);
    // "x" goes into both lists, which is allowed because uniqueness applies within one list. List
    // A then has x and z, list B has x and y.
    EXPECT_TRUE(table->AddValueA(L"x") && table->AddValueB(L"x") && table->AddValueB(L"y") && table->AddValueA(L"z"));
    // "z" exists in list A only, so removing it from B must fail and leave A alone.
    EXPECT_FALSE(table->RemoveValueB(L"z"));
    EXPECT_TRUE(table->RemoveValueB(L"x") && table->RemoveValueA(L"z"));
    table->SetTagB(5);
    EXPECT_EQ(std::tuple(table->GetValuesA(), table->GetTagA()), std::tuple(Texts{L"x"}, 23u));
    table->ClearValuesA();
    EXPECT_EQ(std::tuple(table->GetValuesB(), table->GetTagB()), std::tuple(Texts{L"y"}, 5u));
}

TEST_F(Property, AComplexOneOwnsUniquelyNamedPropertiesAndRefusesCycles) {
    const auto root = Complex(L"root");
    // Released because the parent takes ownership once AddSubProperty succeeds.
    CQARNComplexProperty* const child = Complex(L"child").release();
    CQARNComplexProperty* const grandchild = Complex(L"grandchild").release();
    ASSERT_TRUE(root->AddSubProperty(child) && child->AddSubProperty(grandchild));

    EXPECT_FALSE(root->AddSubProperty(nullptr));
    // A refused property stays with the caller. This temporary frees it at the end of the
    // statement, so root must neither keep nor delete the pointer.
    EXPECT_FALSE(root->AddSubProperty(Complex(L"").get()));
    EXPECT_FALSE(root->AddSubProperty(Complex(L"child").get()));
    EXPECT_FALSE(root->AddSubProperty(root.get()));
    // Root is two levels above grandchild. Accepting it would close a loop in which each property
    // owns the next.
    EXPECT_FALSE(grandchild->AddSubProperty(root.get()));
    EXPECT_EQ(root->GetSubProperty(L"child"), child);
    EXPECT_EQ(root->GetSubProperty(L"grandchild"), nullptr);
    // Removing child frees it together with grandchild, so neither pointer may be used after this.
    EXPECT_TRUE(root->RemoveSubProperty(child->GetName()));
    EXPECT_FALSE(root->RemoveSubProperty(L"child"));
}

TEST_F(Property, ADeepChainIsFreed) {
    // Lives on the stack, so the end of the scope destroys the whole chain. One nested destructor
    // call per level could exhaust the stack.
    CQARNComplexProperty root(L"root");
    CQARNComplexProperty* last = &root;
    for (int depth = 0; depth < kDeep; ++depth) {
        auto* const next = new CQARNComplexProperty(L"p");
        // exchange returns the previous end of the chain and moves last on to next, so each new
        // property is added below the one before it.
        ASSERT_TRUE(std::exchange(last, next)->AddSubProperty(next));
    }
    // The cycle check has to climb all kDeep levels to find root.
    EXPECT_FALSE(last->AddSubProperty(&root));
}

}  // namespace
}  // namespace QARN::Test
