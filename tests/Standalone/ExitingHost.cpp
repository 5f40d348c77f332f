// A host that leaves the folder it was started in, and does its last work from a static destructor.
// LogLocation.cmake runs it.

#include <cstdlib>
#include <filesystem>

#include "Support/Drawings.h"

namespace {

using namespace QARN;

struct Application {
    ~Application() {
        Interface::IQARNConcreteCompSection& section = *Project->GetConcreteCompSection(false);
        section.IsExistComponent(L"");
        if (!section.IsExistSubComponent(L"door") || Test::Save(Text.get()).empty()) {
            std::abort();
        }
    }

    Owned<Interface::IQARNProjectObject> Project;
    Owned<Product::CQARNTextElement> Text = Test::NewRich<Product::CQARNTextElement>();
} application;

}  // namespace

int main() {
    std::filesystem::current_path("..");
    application.Project.reset(Interface::CreateProjectObjectPtr({}, L"project"));
    application.Project->GetConcreteCompSection(true)
        ->OnCreateComponent(L"wall", {}, Product::EQARNComponentType::StoneWall)
        ->OnCreateSubComponent(Product::EQARNComponentType::Door, L"door");
    return Test::Save(application.Text.get()).empty();
}
