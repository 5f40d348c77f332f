#include "Support/Host.h"

namespace QARN::Test {
namespace {

using ProjectObject = Host;

TEST_F(ProjectObject, RefusesAnInvalidProductOrAMissingName) {
    const EQARNPruductType product{1};
    ExpectRefusals(
        "QARNProjectObject",
        {
            {"CreateProjectObjectPtr", kInvalid, [&] { return !CreateProjectObjectPtr(EQARNPruductType{4}, L"a"); }},
            {"CreateProjectObjectPtr", kInvalid, [&] { return !CreateProjectObjectPtr(product, nullptr); }},
            {"CreateProjectObjectPtr", kInvalid, [&] { return !CreateProjectObjectPtr(product, L"a", nullptr); }},
        });
}

TEST_F(ProjectObject, EveryNewProjectStartsTheLogAfresh) {
    CreateProjectObjectPtr(EQARNPruductType::Invalid, L"logs a line");
    NewProject();
    EXPECT_THAT(TakeLogLines(), ElementsAre(testing::StartsWith("_ _ "), testing::HasSubstr("host_tests"),
                                            testing::EndsWith("日"), ""));
}

TEST_F(ProjectObject, KeepsNamesProductAndKeyedStringsAcrossARelease) {
    project.reset(CreateProjectObjectPtr(EQARNPruductType{-1}, L"first", L"second"));
    TakeLogLines();
    project->SetKeyedStringPair(7, L"old", L"old");
    project->SetKeyedStringPair(7, L"a", L"b");
    project->SetProjectName(L"");
    project->ReleaseAllSections();

    EXPECT_EQ(project->GetProductType(), EQARNPruductType{-1});
    EXPECT_EQ(project->GetProjectName(), L"first");
    EXPECT_EQ(project->GetProjectSecondName(), L"second");
    EXPECT_EQ(project->GetKeyedStringFirst(7), L"a");
    EXPECT_EQ(project->GetKeyedStringSecond(7), L"b");
    EXPECT_EQ(project->GetKeyedStringFirst(8) + project->GetKeyedStringSecond(8), L"");

    project->SetProjectName(L"renamed");
    project->SetProjectSecondName(L"");
    EXPECT_EQ(project->GetProjectName(), L"renamed");
    EXPECT_EQ(project->GetProjectSecondName(), L"");
}

}  // namespace
}  // namespace QARN::Test
