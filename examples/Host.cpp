// A host to copy from. It describes a small building, then reads the model back and prints a schedule.

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <QARNModel/QARNModel.h>

namespace {

using namespace QARN;
using namespace QARN::Interface;
using namespace QARN::Product;
using GeometryPrimitiveResource::CQARNLine;
using Domain = DomainResource::EQARNDomainType;
using Parameter = EQARNParameterType;
using Shape = ProfileResource::EQARNProfileShapeType;
using Type = EQARNComponentType;

// The library stores kinds and keys like this one, and leaves their meaning to the host.
constexpr EQARNRelationType kRestsOn{0};

// Passing true creates a section that isn't there yet. F1 and F2 are the keys that components
// carry as their floor, and `PrintSchedule` lists a component only under a floor with the same
// identifier. Heights are texts in millimetres.
void DescribeFloors(IQARNProjectObject& project) {
    IQARNHandleFloorSetting& floors = *project.GetProjectSettingSection(true)->GetFloorSetting(true);
    floors.SetFloorName(L"F1", L"首层");
    floors.SetFloorHeightByFloorID(L"F1", L"4200", kDefaultTag);
    floors.SetFloorName(L"F2", L"二层");
    floors.SetFloorHeightByFloorID(L"F2", L"3600", kDefaultTag);
}

// What an OnCreate… operation makes is ours until a storing operation accepts it.
void DescribeAxes(IQARNProjectObject& project) {
    IQARNAxisGridMgr& grids = *project.GetAxisGridMgr(true);
    CQARNLineAxisGridTemplate* const layout = grids.OnCreateLineAxisGridTemplate(L"AT1", L"6000 bays");
    // `layout` is still used below: storing passes on the ownership, and the pointer is expected
    // to stay valid.
    grids.StoreAxisGridTemplate(layout);
    CQARNLineAxisGrid* const grid = grids.OnCreateLineAxisGrid(L"AG1", layout->GetID(), layout);
    grids.StoreConcreteAxisGrid(grid);

    // Two parallel axes, each running 6000 along y, one at x = 0 and one at x = 6000, which makes
    // one bay of the width that the template's name gives.
    for (const auto& [name, x] : {std::pair(L"1", 0.0), std::pair(L"2", 6000.0)}) {
        SQARNAxisLineRecord* const axis = grid->OnCreateGeoInfoForAxisLine();
        // Nothing here deletes the line; it goes along with the record, which the grid takes in
        // the next statement.
        axis->Object1 = new CQARNLine({x, 0, 0}, {x, 6000, 0});
        grid->StoreGeoParamSetOfAxisGrid(0, name, axis);
    }
}

// Makes a template that components refer to by `id`. `Describe` reads its routine profile and its
// first bill item without checking for either, so a template that a component names needs both.
void DescribeTemplate(IQARNProjectObject& project, const std::wstring& id, Type type, Shape shape,
                      const TextMap& dimensions, const std::wstring& billItem) {
    CQARNTemplateComponent& kind = *project.GetTemplateCompSection(true)->CreateTemplateComponent(type, id);
    kind.SetProfileMode(EQARNProfileMode::Routine);
    kind.SetProfileType(shape);
    kind.GetRoutineProfile(true)->SetProfileParameters(dimensions);

    auto& bills = *kind.GetQingDanDingEMgrOfComp(true);
    bills.AddValueByQingDanPattern(bills.OnCreateQingDanObject(billItem));
}

void DescribeComponents(IQARNProjectObject& project) {
    IQARNConcreteCompSection& section = *project.GetConcreteCompSection(true);
    // Gives each component the two things that the schedule relies on: a floor, without which it
    // would not be listed, and a `Length`, which `Describe` fetches with `at` and which would
    // throw if it were missing. Components made in another way must have both as well.
    const auto place = [&](const wchar_t* id, const wchar_t* floor, Domain domain, Type type, const wchar_t* length) {
        CQARNComponentElement* const component = section.OnCreateComponent(id, domain, type);
        component->SetFloorID(floor);
        component->GetPropertyParmetersPtr(true)->SetParameter(Parameter::Length, {length, L"mm"});
        return component;
    };

    // This host keeps the identifier of a component's template in its second string.
    place(L"C1", L"F1", Domain::Architecture, Type::FrameColumn, L"4200")->SetSecondString(L"KZ1");
    CQARNComponentElement* const beam = place(L"B1", L"F1", Domain::Architecture, Type::FrameBeam, L"6000");
    beam->SetSecondString(L"KL1");
    // The first identifier rests on the second, so `Describe` prints "rests on C1" for B1. It also
    // expects a `kRestsOn` entry wherever this section exists, so don't create the section for
    // other relations alone.
    beam->GetRelationOfCompSection(true)->AddRelationOfComponent(kRestsOn, L"B1", L"C1", 0);

    CQARNComponentElement* const wall = place(L"W1", L"F1", Domain::Architecture, Type::OuterBrickWall, L"6000");
    wall->OnCreateSubComponent(Type::Window, L"W1-window");
    // Set before the geometry is created, because the cast below needs the linear kind: a
    // `dynamic_cast` to a reference throws `std::bad_cast` for any other.
    wall->SetGeometryPropertyType(EQARNGeometryPropertyType::Linear);
    auto* const geometry = wall->GetGeometryProperty(true)->GetGeometryInfos(true);
    dynamic_cast<GeometryPropertyResource::SQARNLinearGeoInfo&>(*geometry).curves[0] =
        new CQARNLine({0, 0, 0}, {6000, 0, 0});

    // Cloned only now, when the wall has its window, length and geometry; the length is not set
    // again for W2, so it has to come from the copy. The clone gets its own identifier before
    // `AddComponent`, since the section looks components up by identifier.
    CQARNComponentElement* const upstairs = wall->Clone();
    upstairs->SetElementID(L"W2");
    upstairs->SetFloorID(L"F2");
    section.AddComponent(upstairs);

    // None of these names a template in its second string, so `Describe` leaves out dimensions and
    // bill item for them.
    place(L"D1", L"F1", Domain::Decoration, Type::WallSkirting, L"5600");
    place(L"P1", L"F2", Domain::MEP1, Type::WaterSupplyPipe, L"12000");
    place(L"S1", L"F2", Domain::Steel, Type::SteelBeam, L"6000");
}

// A drawing element is one of the few things that the library turns into bytes itself.
bool SaveAndLoadATitle(IQARNProjectObject& project) {
    const Owned<CQARNTextElement> title(new CQARNTextElement(L"T1"));
    title->SetContent(L"首层平面图");

    void* buffer = nullptr;
    std::uint32_t size = 0;
    CQARNGeometryElement* loaded = nullptr;
    // Saving goes through the text class but loading through the base class, so the kind of
    // element has to come from the bytes. `PrintSchedule` later casts the result back to a text.
    // The load is skipped when the save fails.
    const bool passed =
        CQARNTextElement::savedata(title.get(), buffer, size) && CQARNGeometryElement::loaddata(loaded, buffer, size);
    // Runs on both outcomes, as `free` accepts the null pointer that `buffer` starts with.
    std::free(buffer);
    project.GetGeometryElementSection(true)->AddGeometryElement(loaded);
    return passed;
}

/// Prints UTF-8, whatever the locale.
void Print(const std::wstring& line) {
    // The path serves only as a converter from UTF-32 to UTF-8. Copying each `wchar_t` into a
    // `char32_t` is right where a wide character holds a whole code point, as on Linux.
    const std::u8string bytes = std::filesystem::path(std::u32string(line.begin(), line.end())).u8string();
    // Standard streams don't print `char8_t` text, so the bytes are copied into a plain string.
    std::cout << std::string(bytes.begin(), bytes.end()) << '\n';
}

std::wstring NameOf(const CQARNElement& element) {
    std::wstring name;
    // Writes its answer into `name`, which stays empty if nothing is written.
    GetQARNCompAssociatedName(element.GetElementType(), name);
    return name;
}

std::wstring NameOf(EQARNBigComponentType category) {
    switch (category) {
    case EQARNBigComponentType::Walls:
        return L"Walls";
    case EQARNBigComponentType::Beams:
        return L"Beams";
    case EQARNBigComponentType::Columns:
        return L"Columns";
    case EQARNBigComponentType::Finishes:
        return L"Finishes";
    case EQARNBigComponentType::GeometryAndSteel:
        return L"Steel";
    // A category without a case of its own is still listed, as "Other".
    default:
        return L"Other";
    }
}

// Reading never passes the create flag, so it never changes the model.
std::wstring Describe(IQARNProjectObject& project, CQARNComponentElement& component) {
    const _SQARNValue& length = component.GetPropertyParmetersPtr(false)->GetParameters().at(Parameter::Length);
    std::wstring text =
        component.GetElementID() + L' ' + NameOf(component) + L", " + length.Text1 + L' ' + length.Text2;

    // An empty second string means that the component has no template. Any other must name one
    // that exists, as the result of the lookup is dereferenced at once. For B1 it is KL1, which
    // adds L=600, W=300 and the bill item 010503002.
    if (const std::wstring& templateID = component.GetSecondString(); !templateID.empty()) {
        CQARNTemplateComponent& kind = *project.GetTemplateCompSection(false)->GetTemplateComponentByID(templateID);
        TextMap dimensions;
        kind.GetRoutineProfile(false)->GetProfileParameters(dimensions);
        for (const auto& [key, value] : dimensions) {
            text += L", " + key + L'=' + value;
        }
        text += L", bill item " + kind.GetQingDanDingEMgrOfComp(false)->GetQingDanObjects().front()->GetID();
    }
    // Null for components that never had a relation, which is all but B1 among those placed above.
    if (IQARNRelationOfCompSection* const relations = component.GetRelationOfCompSection(false)) {
        for (const SQARNRelationOfComp* const relation : relations->GetRelationMap().at(kRestsOn)) {
            text += L", rests on " + relation->SecondID;
        }
    }
    // Asked first because the pointer to the sub-components is dereferenced without a check.
    if (component.HasSubComponents()) {
        for (const auto& [id, part] : *component.GetSubComponents()) {
            text += L", with " + NameOf(*part);
        }
    }
    return text;
}

// Fetches every section with `false` and uses it unchecked, so the floors, axes, drawings and
// components must all have been described before.
void PrintSchedule(IQARNProjectObject& project) {
    Print(project.GetProjectName() + L" (QARNModel " + GetQARNVersionNumber() + L')');
    for (const auto& [id, grid] : project.GetAxisGridMgr(false)->GetConcreteAxisGrids()) {
        Print(L"Axis grid " + id + L": " + grid->GetAxisGridTemplate()->GetName());
    }
    for (const CQARNGeometryElement* const drawing : project.GetGeometryElementSection(false)->GetGeometryElements()) {
        // Treats every drawing as a text, which holds while the title is the only one. Another
        // kind would need a check here.
        Print(L"Drawing " + drawing->GetElementID() + L": " + CQARNTextElement::cast(drawing)->GetContent());
    }

    std::vector<SQARNBigTypeComponents> categories;
    // Grouped once, then scanned again for each floor. A component whose floor is not among the
    // settings is never printed.
    project.GetConcreteCompSection(false)->GetComponentsGroupedByBigType(categories);
    for (const SQARNFloorSetting* floor :
         project.GetProjectSettingSection(false)->GetFloorSetting(false)->GetFloorSettings()) {
        Print(L'\n' + floor->FloorName + L", " + floor->FloorHeight.Text + L" mm high");
        for (const auto& [category, components] : categories) {
            for (const auto& [id, component] : components) {
                if (component->GetFloorID() == floor->FloorID) {
                    Print(L"  " + NameOf(category) + L": " + Describe(project, *component));
                }
            }
        }
    }
}

}  // namespace

// Templates must exist by the time `PrintSchedule` looks them up, and a title that fails to save
// or load ends the program before anything is printed.
int main() {
    // `Owned` calls `FreeMyself` at the end, which frees the whole model.
    const Owned<IQARNProjectObject> project(CreateProjectObjectPtr(EQARNPruductType{0}, L"示例办公楼"));

    DescribeFloors(*project);
    DescribeAxes(*project);
    DescribeTemplate(*project, L"KZ1", Type::FrameColumn, Shape::Circle, {{L"Dia", L"500"}}, L"010502001");
    DescribeTemplate(*project, L"KL1", Type::FrameBeam, Shape::Rectangle, {{L"L", L"600"}, {L"W", L"300"}},
                     L"010503002");
    DescribeComponents(*project);
    if (!SaveAndLoadATitle(*project)) {
        return EXIT_FAILURE;
    }
    PrintSchedule(*project);
}
