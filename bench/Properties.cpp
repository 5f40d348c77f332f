/*
 * Times a whole round with property-heavy components: build them, read every value back, and free
 * them all. `Source` prepares the identifiers and texts first, then `LibraryWork` and `FloorWork`
 * store the same data in the library and in standard containers. Each returns the total length of
 * the texts it read plus the number of sub-components, and `BuildReadAndFree` checks that against
 * a sum worked out from the source. Their stores are local, so freeing them falls inside the timed
 * call.
 */
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QARNModel/QARNModel.h>

#include "Comparison.h"

// Components as a host loads them from a real building: many private single-value properties besides the parameters.
namespace QARN::Bench {
namespace {

using namespace Product;

constexpr EQARNComponentType kType = EQARNComponentType::FrameBeam;
constexpr std::array<int, 6> kSets = {0, 1, 2, 3, 5, 6};  // 4 names no set
// With the six sets above this makes 60 properties for each component, the number in the
// benchmark's name.
constexpr int kPropertiesPerSet = 10;
constexpr int kParameters = 8;
constexpr std::uint32_t kTag = 7;
const _SQARNValue kValue{L"3600", L"mm"};

/// What the host reads from its file for each component, the same for all of them but the identifiers.
struct Source {
    explicit Source(std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            Components.push_back(L"component " + std::to_wstring(index));
            // Each tenth component adds a pair, so the pair of component `index` starts at `index
            // / 5`: component 20 has numbers 4 and 5. Both work functions rely on this.
            if (index % 10 == 0) {
                SubComponents.push_back(Components.back() + L" left");
                SubComponents.push_back(Components.back() + L" right");
            }
        }
        for (int index = 0; index < kPropertiesPerSet * static_cast<int>(kSets.size()); ++index) {
            Names.push_back(L"property name " + std::to_wstring(index));
            Values.push_back(L"property value " + std::to_wstring(index));
        }
    }

    std::vector<std::wstring> Components;
    std::vector<std::wstring> SubComponents;
    std::vector<std::wstring> Names;
    std::vector<std::wstring> Values;
};

/// Calls `add(set, name, value)` for each property of a component.
template <class Add>
void ForEachProperty(const Source& source, Add add) {
    for (std::size_t index = 0; index < source.Names.size(); ++index) {
        // Properties come in runs of ten for each set: number 37 goes to `kSets[3]`, which is 3,
        // and number 47 to `kSets[4]`, which is 5. `Names` must not outgrow `kSets.size() *
        // kPropertiesPerSet`.
        add(kSets[index / kPropertiesPerSet], source.Names[index], source.Values[index]);
    }
}

std::size_t LibraryWork(const Source& source) {
    const Owned<Interface::IQARNProjectObject> project(Interface::CreateProjectObjectPtr({}, L"bench"));
    Interface::IQARNConcreteCompSection& section = *project->GetConcreteCompSection(true);
    for (std::size_t index = 0; index < source.Components.size(); ++index) {
        CQARNComponentElement* const component =
            section.OnCreateComponent(source.Components[index], DomainResource::EQARNDomainType::Architecture, kType);
        IQARNPropertyParmeters& parameters = *component->GetPropertyParmetersPtr(true);
        for (int type = 0; type < kParameters; ++type) {
            parameters.SetParameter(EQARNParameterType{type}, kValue);
        }
        IQARNPrivatePropertyCenter& centre = *component->GetPrivatePropertyCenter(true);
        ForEachProperty(source, [&](int set, const std::wstring& name, const std::wstring& value) {
            // The cast is unchecked and holds because the call asks for a `SingleValue`; the two
            // must change together.
            auto* const property = static_cast<PropertyResource::CQARNPropertySingleValue*>(
                centre.CreatePropertyObj(PropertyResource::EQARNPropertyType::SingleValue, name));
            property->SetValue(value, kTag);
            Require(centre.AddProperty(EQARNPropertySetType{set}, property));
        });
        if (index % 10 == 0) {
            component->OnCreateSubComponent(kType, source.SubComponents[index / 5]);
            component->OnCreateSubComponent(kType, source.SubComponents[index / 5 + 1]);
        }
    }

    std::size_t read = 0;
    // Every component listed here got its parameters and its property centre in the loop above, so
    // the pointers fetched with `false` are used without a check.
    for (const auto& [id, component] : section.GetComponents()) {
        for (const auto& [type, value] : component->GetPropertyParmetersPtr(false)->GetParameters()) {
            read += value.Text1.size();
        }
        for (const auto& [set, properties] : component->GetPrivatePropertyCenter(false)->GetPropertySets()) {
            for (PropertyResource::CQARNProperty* const property : properties) {
                // Only single-value properties were added above, which is what makes this cast
                // valid.
                read += static_cast<PropertyResource::CQARNPropertySingleValue*>(property)->GetValue().size();
            }
        }
        // Nine in ten components were given no sub-components, and for them the pointer may be
        // null.
        read += component->GetSubComponents() ? component->GetSubComponents()->size() : 0;
    }
    return read;
}

/// The same data in standard containers.
std::size_t FloorWork(const Source& source) {
    struct Property {
        std::wstring Name;
        std::wstring Text;
        std::wstring Value;
        std::uint32_t Tag = 0;
    };
    struct Record {
        std::wstring ID;
        EQARNComponentType Type = kType;
        ParameterMap Parameters{};
        std::map<int, std::vector<Property>> Sets{};
        std::map<std::wstring, std::unique_ptr<Record>> SubComponents{};
    };

    std::map<std::wstring, std::unique_ptr<Record>> records;
    for (std::size_t index = 0; index < source.Components.size(); ++index) {
        const std::wstring& id = source.Components[index];
        // The identifiers in `Source` are all different, so each call inserts and the map takes
        // over the new record.
        Record& record = *records.try_emplace(id, new Record{id}).first->second;
        for (int type = 0; type < kParameters; ++type) {
            record.Parameters.insert_or_assign(EQARNParameterType{type}, kValue);
        }
        ForEachProperty(source, [&](int set, const std::wstring& name, const std::wstring& value) {
            // The first property of a set creates its vector. The second field, `Text`, stays
            // empty.
            record.Sets[set].push_back({name, {}, value, kTag});
        });
        if (index % 10 == 0) {
            // The braces make a list that copies both strings, and that list lives until the loop
            // ends.
            for (const std::wstring& below : {source.SubComponents[index / 5], source.SubComponents[index / 5 + 1]}) {
                record.SubComponents.try_emplace(below, new Record{below});
            }
        }
    }

    // Adds up the same terms as `LibraryWork`, so that one expected total fits both.
    std::size_t read = 0;
    for (const auto& [id, record] : records) {
        for (const auto& [type, value] : record->Parameters) {
            read += value.Text1.size();
        }
        for (const auto& [set, properties] : record->Sets) {
            for (const Property& property : properties) {
                read += property.Value.size();
            }
        }
        read += record->SubComponents.size();
    }
    return read;
}

// Taking the work as a template argument gives each side a function of its own, which needs only a
// count bound to it.
template <std::size_t (*Work)(const Source&)>
Sample BuildReadAndFree(std::size_t count) {
    const Source source(count);
    // First the total for one component: 8 parameters of 4 characters make 32, and the 60 values
    // add 60 * 15 + 10 + 100 = 1,010, so 1,042.
    std::size_t expected = kParameters * kValue.Text1.size();
    for (const std::wstring& value : source.Values) {
        expected += value.size();
    }
    // Now the total for all: 10,000 components give 10,420,000, and their 2,000 sub-components
    // bring it to 10,422,000.
    expected = count * expected + source.SubComponents.size();
    std::size_t read = 0;
    const double seconds = SecondsOf([&] { read = Work(source); });
    // Checked after the clock has stopped. It also makes the sum count as used, so the reading
    // can't be optimised away.
    Require(read == expected);
    return {seconds};
}

}  // namespace

std::vector<Comparison> PropertyComparisons(std::size_t shrink) {
    std::vector<Comparison> comparisons;
    // The count is part of the name, which keeps the two comparisons apart where results are
    // looked up by name.
    for (const std::size_t count : {10'000 / shrink, 100'000 / shrink}) {
        comparisons.push_back({"60 properties each, " + std::to_string(count),
                               std::bind_front(BuildReadAndFree<LibraryWork>, count),
                               std::bind_front(BuildReadAndFree<FloorWork>, count), 1.25});
    }
    return comparisons;
}

}  // namespace QARN::Bench
