/*
 * Drives a project's owning containers through long random runs of calls while tracking what the
 * host itself owns. Dice supplies repeatable choices, and Loose holds the objects that no store
 * has taken, so ownership moves between the two sides through Keep and Offer. A turn draws an
 * object and an identifier and runs one random action with them. For components the expected
 * answers are worked out before the call, because the call may free what they point to. Repeat
 * runs the turns and ends at the first failure.
 */
#include <cstdlib>
#include <random>

#include "Support/Drawings.h"
#include "Support/Host.h"

namespace QARN::Test {
namespace {

// A host that keeps to the ownership rules but otherwise does anything. The sanitizers judge the outcome, and every
// search for a component is compared with a plain walk. QARN_RANDOM_OPERATIONS sets the length of a run.

using Actions = std::vector<std::function<void()>>;

/// Stores shrink when they hold more than this, so that objects keep meeting each other.
constexpr std::size_t kCrowded = 40;

// The engine starts from a fixed number, so a run makes the same draws each time and a failing
// turn can be reached again. One draw more or less changes all that follow.
class Dice {
public:
    // The count must not be zero, as the remainder would be undefined. A draw of 23 with a count
    // of 5 gives 3.
    std::size_t Below(std::size_t count) { return m_engine() % count; }

    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[Below(choices.size())];
    }

    /// One of a few identifiers, too long to live inside its string, and now and then the empty one.
    const std::wstring& ID() {
        // Static, because the method hands out references that callers use for the rest of their
        // turn.
        static const Texts ids = {L"identifier a", L"identifier b", L"identifier c", L"identifier d",
                                  L"identifier e", L"identifier f", L"identifier g"};
        static const std::wstring empty;
        return Below(50) == 0 ? empty : ids[Below(ids.size())];
    }

    /// Half of the time the very string that an object holds.
    const std::wstring& ID(const std::wstring& own) { return Below(2) == 0 ? own : ID(); }

private:
    std::mt19937 m_engine{20261226};
};

/// The objects that the host owns at the moment.
template <class T>
struct Loose : std::vector<Owned<T>> {
    void Keep(T* object) {
        if (object) {
            this->emplace_back(object);
        }
    }

    /// Offers one of them to a store, which says whether it took it.
    void Offer(Dice& dice, const std::function<bool(T*)>& take) {
        if (!this->empty()) {
            std::swap(this->back(), (*this)[dice.Below(this->size())]);
            if (take(this->back().get())) {
                // The store owns the object now, so the pointer is released first; otherwise
                // pop_back would free it as well. A refused object stays in the list and may be
                // offered again.
                std::ignore = this->back().release();
                this->pop_back();
            }
        }
    }
};

class Components {
public:
    Components(Dice& dice, IQARNProjectObject& first, IQARNProjectObject& second)
        : m_dice(dice), m_sections{first.GetConcreteCompSection(true), second.GetConcreteCompSection(true)} {}

    void Act() {
        const List all = All();
        IQARNConcreteCompSection& section = *m_dice.Pick(m_sections);
        const Domain domain =
            m_dice.Pick<Domain>({Domain::Architecture, Domain::Architecture, Domain::MEP2, Domain::Steel});
        // Pick needs at least one component, so an empty world gets a loose one and the turn ends.
        if (all.empty()) {
            m_loose.Keep(NewComponent(m_dice.ID(), domain).release());
            return;
        }
        // This may be a node of a loose tree. A loose component offered to it as a child can
        // therefore be the node itself or one of its ancestors, and the answer of AddSubComponent
        // decides who owns it.
        Component& any = *m_dice.Pick(all);
        // The identifier may refer to the string inside a component, even one that the chosen
        // action frees or renames. The stores are thus called with an argument that can vanish
        // during the call.
        const std::wstring& id = m_dice.ID(m_dice.Pick(all)->GetElementID());
        Component* const belowAny = id.empty() ? nullptr : Search(any, id);
        Component* const belowSection = id.empty() ? nullptr : SearchBelow(section.GetComponents(), id);
        // A direct member of the section wins over a deeper one. With a member A that has a child
        // B, looking for A gives null in belowSection but A here, while looking for B gives the
        // child in both.
        Component* const inSection =
            !id.empty() && section.GetComponents().contains(id) ? section.GetComponents().at(id) : belowSection;
        // A failed ASSERT leaves Act before an action runs; Repeat then sees the failure and
        // stops.
        ASSERT_EQ(any.GetSubComponentByID(id), belowAny);
        ASSERT_EQ(section.GetSubComponentByID(id), belowSection);
        ASSERT_EQ(section.GetComponentByID(id), inSection);

        // Expects a removal to take exactly one subtree. The survivors are listed first, since
        // Tree can't visit nodes that the removal has freed; afterwards only addresses are
        // compared, and their order counts too.
        const auto expectRemoval = [&](Component* expected, auto remove) {
            List kept = all;
            for (Component* const gone : expected ? Tree(*expected) : List()) {
                std::erase(kept, gone);
            }
            EXPECT_EQ(remove(), expected != nullptr);
            EXPECT_EQ(All(), kept);
        };
        // A known identifier must give back the object that has it; otherwise the result must not
        // be among the earlier addresses. A null passes that second check, because the list holds
        // no null.
        const auto expectCreation = [&](Component* existing, Component* given) {
            EXPECT_TRUE(existing ? given == existing : std::ranges::count(all, given) == 0);
        };
        const Actions grow = {
            [&] { expectCreation(inSection, section.OnCreateComponent(id, domain, Type::FrameBeam)); },
            [&] { expectCreation(belowAny, any.OnCreateSubComponent(Type::Door, id)); },
            [&] { expectCreation(belowAny, any.OnCreateSubComponent(Type::Lintel, id)); },
            [&] { m_loose.Keep(NewComponent(id, domain).release()); },
            [&] { m_loose.Keep(any.Clone()); },
            [&] { any.CopyFrom(m_dice.Pick(all)); },
            [&] { any.SetElementID(id); },
            [&] {
                any.GetReinforcement(true), any.GetPropertyParmetersPtr(true)->SetParameter(Parameter::Width, {id});
            },
            [&] { m_loose.Offer(m_dice, [&](Component* child) { return any.AddSubComponent(child); }); },
            [&] {
                // The result of AddComponent is not consulted. The entry under the identifier
                // tells who owns the object: the same address means taken, another means that an
                // earlier component kept its place. Without an entry, at would throw.
                m_loose.Offer(m_dice, [&](Component* component) {
                    section.AddComponent(component);
                    return section.GetComponents().at(component->GetElementID()) == component;
                });
            },
        };
        // The fourth action takes an object by freeing it: the temporary owner dies inside the
        // callback, and the true it returns makes Offer let go of the pointer.
        const Actions shrink = {
            [&] { expectRemoval(belowAny, [&] { return any.RemoveSubComponentByID(id); }); },
            [&] { expectRemoval(belowSection, [&] { return section.RemoveSubComponentByID(id); }); },
            [&] { expectRemoval(inSection, [&] { return section.RemoveComponentByID(id); }); },
            [&] { m_loose.Offer(m_dice, [](Component* component) { return Own(component) != nullptr; }); },
            [&] {
                // The descendants are listed before the links are cut. Each then gets an owner of
                // its own, which counts on the call detaching the deeper levels too. The first
                // entry is the node itself, which keeps its owner and is skipped.
                const List tree = Tree(any);
                any.DetachAllSubComponents();
                std::for_each(tree.begin() + 1, tree.end(), [&](Component* detached) { m_loose.Keep(detached); });
            },
        };
        const Actions sweep = {
            [&] { any.RemoveAllSubComponents(); },
            [&] { section.RemoveComponentByType(Type::Door); },
            [&] { section.ClearComponents(); },
            [&] {
                for (const auto& [key, component] : section.GetComponents()) {
                    m_loose.Keep(component);
                }
                section.DetachComponents();
            },
        };
        // One turn in 30 sweeps. Of the others, a crowded one shrinks, and otherwise one in five
        // does, so about 77 percent of uncrowded turns grow the population.
        m_dice.Pick(m_dice.Below(30) == 0 ? sweep : all.size() > kCrowded || m_dice.Below(5) == 0 ? shrink : grow)();
    }

private:
    using Component = CQARNComponentElement;
    using List = std::vector<Component*>;

    static const ComponentMap& Children(const Component& parent) {
        static const ComponentMap none;
        return parent.GetSubComponents() ? *parent.GetSubComponents() : none;
    }

    static Component* Search(const Component& parent, const std::wstring& id) {
        // Direct children come before deeper levels, then the subtrees follow in map order. When
        // an identifier occurs twice, this order decides which object the tested search must
        // return.
        return Children(parent).contains(id) ? Children(parent).at(id) : SearchBelow(Children(parent), id);
    }

    static Component* SearchBelow(const ComponentMap& components, const std::wstring& id) {
        for (const auto& [key, component] : components) {
            if (Component* const found = Search(*component, id)) {
                return found;
            }
        }
        return nullptr;
    }

    static List Tree(Component& root, List list = {}) {
        list.push_back(&root);
        for (const auto& [key, child] : Children(root)) {
            list = Tree(*child, std::move(list));
        }
        return list;
    }

    List All() const {
        List all;
        for (const IQARNConcreteCompSection* const section : m_sections) {
            for (const auto& [key, component] : section->GetComponents()) {
                all = Tree(*component, std::move(all));
            }
        }
        for (const auto& component : m_loose) {
            all = Tree(*component, std::move(all));
        }
        return all;
    }

    Dice& m_dice;
    std::vector<IQARNConcreteCompSection*> m_sections;
    Loose<Component> m_loose;
};

/// Appends everything below the nodes that `all` holds.
template <class T, class ChildrenOf>
std::vector<T*> WithDescendants(std::vector<T*> all, ChildrenOf childrenOf) {
    // The list grows inside the loop, so it is walked by index; push_back may invalidate
    // iterators. From A with children B and C, and D below B, the result is A, B, C, D.
    for (std::size_t index = 0; index < all.size(); ++index) {
        for (T* const child : std::invoke(childrenOf, *all[index])) {
            all.push_back(child);
        }
    }
    return all;
}

template <class T>
std::vector<T*> WithLoose(std::vector<T*> all, const Loose<T>& loose) {
    for (const auto& object : loose) {
        all.push_back(object.get());
    }
    return all;
}

void ActOnTemplates(Dice& dice, IQARNTemplateCompSection& section, Loose<CQARNTemplateComponent>& loose) {
    using Template = CQARNTemplateComponent;
    // Runs on each turn, so that Pick has a root to choose even after a turn that cleared the
    // section while nothing was loose.
    section.CreateTemplateComponent(Type::Door, L"always one");
    std::vector<Template*> stored;
    for (const auto& [id, root] : section.GetTemplateComponents()) {
        stored.push_back(root);
    }
    const auto all = WithDescendants(WithLoose(stored, loose), &Template::GetSubComponents);
    Template& any = *dice.Pick(all);
    const std::wstring& id = dice.ID(dice.Pick(all)->GetElementID());
    if (all.size() > kCrowded) {
        dice.Pick(Actions{[&] { loose.clear(); }, [&] { section.ClearTemplateComponents(); },
                          [&] { any.RemoveAllSubComponents(); }})();
        return;
    }
    dice.Pick(Actions{
        [&] { section.CreateTemplateComponent(Type::FrameBeam, id); },
        [&] { any.OnCreateSubComponent(Type::Door, id); },
        [&] { loose.Keep(any.Clone()); },
        [&] { any.CopyFrom(dice.Pick(all)); },
        [&] {
            any.SetProfileMode(dice.Pick<EQARNProfileMode>({EQARNProfileMode::Routine, EQARNProfileMode::Custom}));
        },
        [&] { any.SetProfileType(static_cast<EQARNProfileShapeType>(dice.Below(22))); },
        [&] {
            any.GetRoutineProfile(true), any.GetReinforcement(true);
            if (IQARNCustomProfile* const profile = any.GetCustomProfile(true)) {
                profile->AddActualPoint(new CQARNPosition);
            }
        },
        [&] { loose.Offer(dice, [&](Template* child) { return any.AddSubComponent(child); }); },
        [&] { loose.Offer(dice, [&](Template* root) { return section.AddTemplateComponent(root); }); },
        [&] { any.RemoveSubComponentByID(id); },
        [&] { section.RemoveTemplateComponentByID(id); },
        [&] {
            const auto below = WithDescendants(any.GetSubComponents(), &Template::GetSubComponents);
            any.DetachAllSubComponents();
            std::ranges::for_each(below, [&](Template* detached) { loose.Keep(detached); });
        },
    })();
}

void ActOnBills(Dice& dice, IQARNQingDanDingEMgrOfComp& manager, IQARNQingDanDingEMgrOfComp& other,
                Loose<IQARNQingDanDingEShuXing>& loose) {
    using Set = IQARNQingDanDingEShuXing;
    // A new set belongs to the host until a store takes it. Keep drops null, so when nothing is
    // loose a fixed identifier is used, and Pick below counts on an object having been made.
    loose.Keep(manager.OnCreateQingDanObject(loose.empty() ? L"always one" : dice.ID()));
    const auto all = WithDescendants(WithLoose(manager.GetQingDanObjects(), loose), &Set::GetChildren);
    Set& any = *dice.Pick(all);
    const std::wstring& id = dice.ID(dice.Pick(all)->GetID());
    if (all.size() > kCrowded) {
        dice.Pick(Actions{[&] { loose.clear(); }, [&] { manager.ClearAll(); }, [&] { any.RemoveAllChildren(); }})();
        return;
    }
    // Some steps feed a store with its own data: CopyTo may get the same set or manager as its
    // target, and AddQingDanDingEOfComp may get a record that the manager has just handed out.
    dice.Pick(Actions{
        [&] { loose.Keep(any.OnCreateDingEShuXing(id)); },
        [&] { any.SetAttrText3(id); },
        [&] { any.CopyTo(dice.Pick(all)); },
        [&] { manager.CopyTo(dice.Below(2) == 0 ? &manager : &other); },
        [&] { loose.Offer(dice, [&](Set* child) { return any.AddChild(child); }); },
        [&] { loose.Offer(dice, [&](Set* set) { return manager.AddValueByQingDanPattern(set); }); },
        [&] {
            // The callback reports success without asking, so the manager is taken to own the set
            // even when the identifier is empty.
            loose.Offer(dice, [&](Set* set) {
                manager.AddQingDanDingEOfComp(id, {1, 2, set});
                return true;
            });
        },
        [&] { manager.AddQingDanDingEOfComp(id, manager.GetQingDanDingEOfComp(dice.ID(), id)); },
        [&] { manager.RemoveQingDanDingEOfComp(dice.ID(), id); },
        [&] { any.RemoveChildByID(id); },
        [&] { manager.RemoveQingDanObjectByQingDanPattern(id); },
    })();
}

void ActOnGrids(Dice& dice, IQARNAxisGridMgr& manager) {
    CQARNAxisGridTemplate* const anyTemplate = manager.GetAxisGridTemplateByID(dice.ID());
    CQARNAxisGrid* const anyGrid = manager.GetConcreteAxisGridByID(dice.ID());
    // Prefers a string that lives inside a stored grid, then one inside a template. Removing a
    // template may empty the very string passed, when it is the template identifier of a grid.
    const std::wstring& id = anyGrid       ? dice.ID(anyGrid->GetTemplateID())
                             : anyTemplate ? dice.ID(anyTemplate->GetID())
                                           : dice.ID();
    // Keeps nothing for later, unlike Loose: a refused object is freed at once, and Free gets null
    // when the store accepted it.
    const auto offer = [](auto* object, auto store) { Free(store(object) ? nullptr : object); };
    dice.Pick(Actions{
        [&] {
            offer(manager.OnCreateArcAxisGridTemplate(id, L""),
                  [&](auto* made) { return manager.StoreAxisGridTemplate(made); });
        },
        [&] {
            offer(manager.OnCreateLineAxisGridTemplate(id, L""),
                  [&](auto* made) { return manager.StoreAxisGridTemplate(made); });
        },
        [&] {
            offer(manager.OnCreateLineAxisGrid(dice.ID(), id, anyTemplate),
                  [&](auto* made) { return manager.StoreConcreteAxisGrid(made); });
        },
        [&] {
            offer(manager.OnCreateAssistAxisGrid(id, L"", new SQARNAxisLineRecord),
                  [&](auto* made) { return manager.StoreAssistAxisGrid(made); });
        },
        [&] {
            if (auto* const grid = dynamic_cast<CQARNLineAxisGrid*>(anyGrid)) {
                // Draws 0 to 4, while a line grid has the kinds 0 to 3, so an unknown kind is
                // tried as well.
                const auto kind = static_cast<std::uint32_t>(dice.Below(5));
                offer(new SQARNAxisLineRecord,
                      [&](auto* line) { return grid->StoreGeoParamSetOfAxisGrid(kind, id, line); });
                grid->RemoveGeoParamSetOfAxisGrid(kind, dice.ID());
            }
        },
        [&] { manager.RemoveAxisGridTemplateByID(id); },
        [&] { manager.RemoveConcreteAxisGridByID(id); },
        [&] {
            // The manager does not free an assist grid that it drops, so the host takes it over.
            // The owner is destroyed when the step ends, after the manager has forgotten the grid.
            const auto handedBack = Own(manager.GetAssistAxisGridByID(id));
            manager.RemoveAssistAxisGridByID(id);
        },
        [&] {
            dice.Below(10) == 0 ? manager.ClearAxisGridTemplates()
                                : manager.StoreAxisGridEntity(L"id", manager.OnCreateAxisGridEntity());
        },
    })();
    // A stored grid may point only to a template that is still stored. This holds because the
    // grids here get their templates from the manager; one that the host kept to itself would not
    // be found.
    for (const auto& [key, grid] : manager.GetConcreteAxisGrids()) {
        if (CQARNAxisGridTemplate* const used = grid->GetAxisGridTemplate()) {
            ASSERT_EQ(manager.GetAxisGridTemplateByID(used->GetID()), used);
        }
    }
}

void ActOnDrawings(Dice& dice, IQARNGeometryElementSection& section, Loose<CQARNGeometryElement>& loose) {
    using Element = CQARNGeometryElement;
    const auto fresh = [&]<class T>(Owned<T> rich) {
        rich->SetElementType(T::kType);
        loose.Keep(rich.release());
    };
    dice.Pick(Actions{[&] { fresh(NewRich<CQARNCurveElement>()); }, [&] { fresh(NewRich<CQARNBlobElement>()); },
                      [&] { fresh(NewRich<CQARNDimensionsElement>()); },
                      [&] { fresh(NewRich<CQARNTwoDimCombinationElement>()); }})();
    // This is the section's own container, not a copy. Steps below hand it back to the section,
    // which then reads and changes the same container.
    GeometryElements& stored = section.GetGeometryElements();
    const auto all = WithLoose(std::vector(stored.begin(), stored.end()), loose);
    Element& any = *dice.Pick(all);
    if (all.size() > kCrowded) {
        dice.Below(2) == 0 ? loose.clear() : section.ClearGeometryElements();
        return;
    }
    dice.Pick(Actions{
        [&] { loose.Keep(any.Clone()); },
        [&] { any.CopyFrom(dice.Pick(all)); },
        [&] {
            Owned<Element> loaded;
            EXPECT_TRUE(Load(loaded, Save(&any)));
            loose.Keep(loaded.release());
        },
        [&] {
            if (auto* const combination = CQARNTwoDimCombinationElement::cast(&any)) {
                auto texts = combination->GetTextVec();
                texts.resize(dice.Below(4));
                combination->SetTextVec(texts);
                combination->SetPointVec(combination->GetPointVec());
            }
        },
        [&] {
            loose.Offer(dice, [&](Element* element) {
                section.AddGeometryElement(element);
                return true;
            });
        },
        [&] { section.AddGeometryElements(stored), section.SetGeometryElements(stored); },
        [&] {
            // Ownership is noted before the section forgets the elements. Each must be listed
            // once, or two owners would free it.
            std::ranges::for_each(stored, [&](Element* element) { loose.Keep(element); });
            section.DetachGeometryElements();
        },
    })();
}

class RandomHost : public Host {
protected:
    ~RandomHost() override { TakeLogLines(); }

    static void Repeat(const std::function<void()>& operation) {
        const char* const length = std::getenv("QARN_RANDOM_OPERATIONS");
        const long count = length ? std::stol(length) : 20'000;
        // HasFailure is asked each time because a failed ASSERT leaves only the helper it stands
        // in, not this loop.
        for (long done = 0; done < count && !HasFailure(); ++done) {
            operation();
        }
    }

    // The order matters: components is built from the two members above it and destroyed before
    // them, so its loose objects are freed while both projects exist.
    Dice dice;
    Owned<IQARNProjectObject> second = NewProject();
    Components components{dice, *project, *second};
};

TEST_F(RandomHost, EverySearchForAComponentAnswersLikeAPlainWalk) {
    Repeat([&] { components.Act(); });
}

TEST_F(RandomHost, TheOwningStoresSurviveAnyMix) {
    // Being local to the test, these lists free what is left in them before the fixture destroys
    // the projects.
    Loose<CQARNTemplateComponent> templates;
    Loose<IQARNQingDanDingEShuXing> bills;
    Loose<CQARNGeometryElement> drawings;
    const Actions stores = {
        [&] { components.Act(); },
        [&] { ActOnTemplates(dice, *project->GetTemplateCompSection(true), templates); },
        [&] { ActOnBills(dice, *project->GetQingDanDingEMgrOfComp(), *second->GetQingDanDingEMgrOfComp(), bills); },
        [&] { ActOnGrids(dice, *project->GetAxisGridMgr(true)); },
        [&] { ActOnDrawings(dice, *project->GetGeometryElementSection(true), drawings); },
    };
    Repeat([&] { dice.Pick(stores)(); });
}

}  // namespace
}  // namespace QARN::Test
