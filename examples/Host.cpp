// Builds components of every domain, clones one, and lists them by big category.

#include <filesystem>
#include <iostream>

#include <QARNModel/QARNModel.h>

using namespace QARN;
using namespace QARN::Product;
using DomainResource::EQARNDomainType;

int main() {
    const Owned<Interface::IQARNProjectObject> project(Interface::CreateProjectObjectPtr({}, L"示例工程"));
    auto& section = *project->GetConcreteCompSection(true);

    auto* wall = section.OnCreateComponent(L"W1", EQARNDomainType::Architecture, EQARNComponentType::OuterConcreteWall);
    wall->GetPropertyParmetersPtr(true)->SetParameter(EQARNParameterType::Thickness, {L"200", L"mm"});
    wall->SetGeometryPropertyType(EQARNGeometryPropertyType::Linear);
    auto& axis = dynamic_cast<GeometryPropertyResource::SQARNLinearGeoInfo&>(
        *wall->GetGeometryProperty(true)->GetGeometryInfos(true));
    axis.curves[0] = new GeometryPrimitiveResource::CQARNLine({0, 0, 0}, {6000, 0, 0});
    wall->OnCreateSubComponent(EQARNComponentType::Door, L"D1");
    section.AddComponent(wall->Clone());
    section.OnCreateComponent(L"P1", EQARNDomainType::MEP1, EQARNComponentType::WaterSupplyPipe);
    section.OnCreateComponent(L"F1", EQARNDomainType::Decoration, EQARNComponentType::FloorFinish);
    section.OnCreateComponent(L"S1", EQARNDomainType::Steel, EQARNComponentType::SteelBeam);

    std::vector<Interface::SQARNBigTypeComponents> groups;
    section.GetComponentsGroupedByBigType(groups);
    for (const auto& group : groups) {
        std::cout << "category " << static_cast<int>(group.BigType) << '\n';
        for (const auto& [id, component] : group.Components) {
            std::wstring name;
            Interface::GetQARNCompAssociatedName(component->GetElementType(), name);
            const std::u8string line = std::filesystem::path(std::u32string(name.begin(), name.end())).u8string();
            std::cout << "  " << std::string(line.begin(), line.end()) << '\n';
        }
    }
}
