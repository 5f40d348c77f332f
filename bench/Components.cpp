/*
 * Times building, searching, cloning and freeing many components in the library, mostly beside a
 * plain `std::map` that holds the same data. `Library` and `Floor` offer the same five operations,
 * so one `Model` can fill either and each templated benchmark runs unchanged on both. The last two
 * benchmarks have no floor of that kind: they compare the library with itself at a tenth of the
 * size, to show how its cost grows. Answers are checked through `Require`, so a wrong one ends the
 * run.
 */
#include <algorithm>
#include <random>

#include <QARNModel/QARNModel.h>

#include "Comparison.h"

namespace QARN::Bench {
namespace {

using namespace Product;
using IDs = std::vector<std::wstring>;

constexpr EQARNComponentType kType = EQARNComponentType::FrameBeam;
constexpr int kParameters = 8;
const _SQARNValue kValue{L"3600", L"mm"};

// Every dash is overwritten by a random hex digit. The same seed gives the same identifiers on
// each run, and seeds 1, 2 and 3 serve components, sub-components and absent identifiers, so that
// those lists don't overlap: a clash among 16^36 values is out of reach in practice.
IDs RandomIDs(std::size_t count, std::mt19937::result_type seed) {
    std::mt19937 random(seed);
    IDs ids(count, std::wstring(36, L'-'));
    for (std::wstring& id : ids) {
        std::ranges::generate(id, [&] { return L"0123456789ABCDEF"[random() % 16]; });
    }
    return ids;
}

// The generator has its default seed, so lists of equal length get the same reordering for both
// stores.
IDs Shuffled(IDs ids) {
    std::ranges::shuffle(ids, std::mt19937());
    return ids;
}

/// The library, through its section.
class Library {
public:
    CQARNComponentElement* Add(const std::wstring& id) {
        return m_section.OnCreateComponent(id, DomainResource::EQARNDomainType::Architecture, kType);
    }
    void AddBelow(CQARNComponentElement* parent, const std::wstring& id) { parent->OnCreateSubComponent(kType, id); }
    void Set(CQARNComponentElement* component, EQARNParameterType type) {
        component->GetPropertyParmetersPtr(true)->SetParameter(type, kValue);
    }
    bool Has(const std::wstring& id) const { return m_section.GetComponentByID(id) != nullptr; }
    bool Remove(const std::wstring& id) { return m_section.RemoveComponentByID(id); }

private:
    // Must stay above `m_section`: members are initialised in order of declaration, and the
    // section is reached through the project.
    Owned<Interface::IQARNProjectObject> m_project{Interface::CreateProjectObjectPtr({}, L"bench")};
    Interface::IQARNConcreteCompSection& m_section = *m_project->GetConcreteCompSection(true);
};

/// The same data in standard containers: one map of records that know their identifier, type and parameters.
class Floor {
public:
    struct Record {
        std::wstring ID;
        EQARNComponentType Type = kType;
        ParameterMap Parameters{};
    };

    // Expects an identifier that is not in the map yet, as only then does the map's `unique_ptr`
    // take over the new record.
    Record* Add(const std::wstring& id) { return m_records.try_emplace(id, new Record{id}).first->second.get(); }
    // Sub-components go into the same flat map, so that `Has` and `Remove` find them by
    // identifier, as the benchmarks require of the library too.
    void AddBelow(Record* /*parent*/, const std::wstring& id) { Add(id); }
    void Set(Record* record, EQARNParameterType type) { record->Parameters.insert_or_assign(type, kValue); }
    bool Has(const std::wstring& id) const { return m_records.contains(id); }
    // The extracted node is a temporary, so the record is freed before this returns. An absent
    // identifier gives an empty node and false.
    bool Remove(const std::wstring& id) { return !m_records.extract(id).empty(); }

private:
    std::map<std::wstring, std::unique_ptr<Record>> m_records;
};

/// Components with eight parameters each, every tenth with two sub-components.
struct Model {
    // `count` must be a multiple of 10. With 1,000 components there are 200 sub-components;
    // component 990, the last to get any, takes numbers 198 and 199. A count of 15 would make only
    // 3, and component 10 would reach for numbers 2 and 3.
    explicit Model(std::size_t count) : Components(RandomIDs(count, 1)), SubComponents(RandomIDs(count / 5, 2)) {}

    template <class Store>
    std::unique_ptr<Store> Build() const {
        auto store = std::make_unique<Store>();
        for (std::size_t index = 0; index < Components.size(); ++index) {
            auto* const component = store->Add(Components[index]);
            for (int type = 0; type < kParameters; ++type) {
                store->Set(component, EQARNParameterType{type});
            }
            if (index % 10 == 0) {
                store->AddBelow(component, SubComponents[index / 5]);
                store->AddBelow(component, SubComponents[index / 5 + 1]);
            }
        }
        return store;
    }

    IDs Components;
    IDs SubComponents;
};

template <class Store>
Sample BuildFindAndFree(std::size_t count) {
    const Model model(count);
    IDs wanted = model.Components;
    wanted.insert(wanted.end(), model.SubComponents.begin(), model.SubComponents.end());
    wanted = Shuffled(std::move(wanted));

    std::unique_ptr<Store> store;
    // `model` and `wanted` already exist here, so the difference counts only what the store holds.
    const double heapBefore = HeapInUse();
    const double busy = SecondsOf([&] {
        store = model.Build<Store>();
        Require(std::ranges::all_of(wanted, [&](const std::wstring& id) { return store->Has(id); }));
    });
    // Read while the store is still alive; freeing it is therefore timed on its own and added to
    // `busy`.
    const double heap = HeapInUse() - heapBefore;
    return {busy + SecondsOf([&] { store.reset(); }), heap};
}

template <class Store>
Sample FindEach(std::size_t count) {
    const Model model(count);
    const auto store = model.Build<Store>();
    IDs wanted = model.Components;
    wanted.insert(wanted.end(), model.SubComponents.begin(), model.SubComponents.end());
    wanted = Shuffled(std::move(wanted));
    return {SecondsOf(
        [&] { Require(std::ranges::all_of(wanted, [&](const std::wstring& id) { return store->Has(id); })); })};
}

template <class Store>
Sample Free(std::size_t count) {
    // The temporary `Model` is gone at the end of this statement, so only the store's release is
    // timed.
    auto store = Model(count).Build<Store>();
    return {SecondsOf([&] { store.reset(); })};
}

template <class Store>
Sample FindAbsent(std::size_t count) {
    const auto store = Model(count).Build<Store>();
    const IDs absent = RandomIDs(count, 3);
    return {SecondsOf(
        [&] { Require(std::ranges::none_of(absent, [&](const std::wstring& id) { return store->Has(id); })); })};
}

template <class Store>
Sample RemoveEach(std::size_t count) {
    const Model model(count);
    const auto store = model.Build<Store>();
    // Sub-components go before components, so no result depends on whether removing a parent also
    // removes what is below it.
    const IDs lists[] = {Shuffled(model.SubComponents), Shuffled(model.Components)};
    return {SecondsOf([&] {
        for (const IDs& ids : lists) {
            Require(std::ranges::all_of(ids, [&](const std::wstring& id) { return store->Remove(id); }));
        }
    })};
}

Sample FillAndCloneOneParent(std::size_t count) {
    const IDs ids = RandomIDs(count, 1);
    Library library;
    // Declared after `library`, so it is destroyed first. Both are freed after the clock has
    // stopped.
    Owned<CQARNComponentElement> clone;
    return {SecondsOf([&] {
        CQARNComponentElement* const parent = library.Add(L"parent");
        for (const std::wstring& id : ids) {
            library.AddBelow(parent, id);
        }
        clone.reset(parent->Clone());
        Require(clone->GetSubComponents()->size() == count);
    })};
}

Sample ShareTwoIdentifiers(std::size_t count) {
    const IDs ids = RandomIDs(count, 1);
    auto library = std::make_unique<Library>();
    return {SecondsOf([&] {
        for (const std::wstring& id : ids) {
            CQARNComponentElement* const component = library->Add(id);
            // Every component gets the same two identifiers, so the section has to cope with
            // `count` sub-components called "left" and as many called "right".
            library->AddBelow(component, L"left");
            library->AddBelow(component, L"right");
        }
        library.reset();
    })};
}

}  // namespace

std::vector<Comparison> ComponentComparisons(std::size_t shrink) {
    const auto at = [](Sample (*work)(std::size_t), std::size_t count) { return std::bind_front(work, count); };
    const std::size_t n = 100'000 / shrink;
    // Appending '0' to this text multiplies the printed number by ten, to match the rows that run
    // with `10 * n`.
    const std::string size = ", " + std::to_string(n);
    // In these rows the floor is the same work at a tenth of the size. Linear work would give a
    // ratio near 10 and quadratic work near 100, so a target of 25 tells them apart.
    const std::string growth = size + " to " + std::to_string(n / 10);
    return {
        {"build, find and free" + size, at(BuildFindAndFree<Library>, n), at(BuildFindAndFree<Floor>, n), 1.1, 1.3},
        {"build, find and free" + size + '0', at(BuildFindAndFree<Library>, 10 * n),
         at(BuildFindAndFree<Floor>, 10 * n), 1.0, 1.3},
        {"find each component" + size + '0', at(FindEach<Library>, 10 * n), at(FindEach<Floor>, 10 * n), 1 / 3.0},
        {"free a project" + size + '0', at(Free<Library>, 10 * n), at(Free<Floor>, 10 * n), 1.5},
        {"find absent identifiers" + size, at(FindAbsent<Library>, n), at(FindAbsent<Floor>, n), 3},
        {"remove each by identifier" + size, at(RemoveEach<Library>, n), at(RemoveEach<Floor>, n), 3},
        {"fill and clone one parent" + growth, at(FillAndCloneOneParent, n), at(FillAndCloneOneParent, n / 10), 25},
        {"share two identifiers" + growth, at(ShareTwoIdentifiers, n), at(ShareTwoIdentifiers, n / 10), 25},
    };
}

}  // namespace QARN::Bench
