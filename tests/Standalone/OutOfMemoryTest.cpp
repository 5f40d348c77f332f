// Fails the n-th allocation of a save, a load, a clone and a creation, for every n. The program replaces the allocator,
// which reaches into shared libraries only where the loader binds symbols across them, so there is no such test on
// Windows.

#include <new>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Support/Drawings.h"

namespace {

long untilFailure = -1;  // negative when no allocation is to fail
long alive = 0;

bool Fails() {
    return untilFailure >= 0 && untilFailure-- == 0;
}

}  // namespace

// The sanitizers have a `malloc` of their own. Without them, this one also fails the buffer that `savedata` hands out.
#ifndef __SANITIZE_ADDRESS__
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) {
    return Fails() ? nullptr : __libc_malloc(size);
}
#endif

void* operator new(std::size_t size) {
    void* const memory = Fails() ? nullptr : std::calloc(1, size);
    if (!memory) {
        throw std::bad_alloc();
    }
    ++alive;
    return memory;
}
void operator delete(void* memory) noexcept {
    alive -= memory != nullptr;
    std::free(memory);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete[](void* memory) noexcept {
    operator delete(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

namespace QARN::Test {
namespace {

/// `attempt` gives false and leaks nothing whichever allocation fails, and true once none does.
template <class Attempt>
void FailEachAllocation(Attempt attempt) {
    for (long allocation = 0;; ++allocation) {
        const long before = alive;
        untilFailure = allocation;
        const bool succeeded = attempt();
        const bool failureCame = std::exchange(untilFailure, -1) < 0;
        ASSERT_EQ(succeeded, !failureCame) << "allocation " << allocation;
        if (succeeded) {
            EXPECT_GT(allocation, 0);
            return;
        }
        ASSERT_EQ(alive, before) << "allocation " << allocation;
    }
}

TEST(OutOfMemory, EverySaveAndLoadFailsCleanly) {
    // The first call of the process registers the classes, and a failure in the middle of that must not stick.
    const Bytes null{0};
    Owned<Product::CQARNTextElement> nothing;
    FailEachAllocation([&] { return Load(nothing, null); });

    ForEachRich([]<class T>(T& rich) {
        SCOPED_TRACE(typeid(T).name());
        FailEachAllocation([&] {
            void* buffer = nullptr;
            std::uint32_t size = 1;
            const bool saved = T::savedata(&rich, buffer, size);
            std::free(buffer);
            return saved || size != 0;
        });

        const Bytes bytes = Save(&rich);
        Owned<T> loaded;
        FailEachAllocation([&] { return Load(loaded, bytes); });
        EXPECT_EQ(Save(loaded.get()), bytes);
    });
}

TEST(OutOfMemory, EveryCloneOfACurveFailsCleanly) {
    auto tree = std::make_unique<GeometryPrimitiveResource::CQARNCompositeCurve>();
    for (int part = 0; part < 3; ++part) {
        tree->AddSubCurve(NestedCurve(3));
        tree->AddSubCurve(std::make_unique<GeometryPrimitiveResource::CQARNCompositeCurve>());
    }
    FailEachAllocation([&] {
        try {
            const std::unique_ptr<CQARNCurve> clone(tree->Clone());
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    });
}

TEST(OutOfMemory, AFailedCreationLeavesAllElseFoundAndRemoved) {
    using Product::EQARNComponentType;
    // The tables of identifiers grow at different counts, and a failure must never come between a map and its table.
    for (int count = 0; count < 30; ++count) {
        Owned<Interface::IQARNProjectObject> project(Interface::CreateProjectObjectPtr({}, L"project"));
        Interface::IQARNConcreteCompSection& section = *project->GetConcreteCompSection(true);
        Product::CQARNComponentElement* const parent = section.OnCreateComponent(
            L"parent", DomainResource::EQARNDomainType::Architecture, EQARNComponentType::Door);
        for (int index = 0; index < count; ++index) {
            section.OnCreateComponent(std::to_wstring(index), DomainResource::EQARNDomainType::Steel,
                                      EQARNComponentType::Door);
            parent->OnCreateSubComponent(EQARNComponentType::Door, L"sub" + std::to_wstring(index));
        }
        for (long allocation = 0;; ++allocation) {
            untilFailure = allocation;
            try {
                section.OnCreateComponent(L"new", DomainResource::EQARNDomainType::Steel, EQARNComponentType::Door);
                parent->OnCreateSubComponent(EQARNComponentType::Door, L"new sub");
                untilFailure = -1;
                break;
            } catch (const std::bad_alloc&) {
                untilFailure = -1;
            }
        }

        std::vector<std::wstring> subComponents;
        for (const auto& [key, component] : *parent->GetSubComponents()) {
            subComponents.push_back(key);
        }
        for (const std::wstring& key : subComponents) {
            ASSERT_TRUE(section.RemoveSubComponentByID(key)) << count;
        }
        while (section.GetComponents().size() > 1) {
            const std::wstring key = std::prev(section.GetComponents().end())->first;
            ASSERT_EQ(section.GetComponentByID(key), section.GetComponents().at(key)) << count;
            ASSERT_TRUE(section.RemoveComponentByID(key)) << count;
        }
    }
}

}  // namespace
}  // namespace QARN::Test
