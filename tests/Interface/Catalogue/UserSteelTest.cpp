#include "Support/Host.h"

namespace QARN::Test {
namespace {

using UserSteel = Host;

/// Adding gives true exactly when the container owns the object afterwards.
template <class T>
void ExpectOneForEachName(const std::function<T*(const wchar_t*)>& make, const std::function<bool(T*)>& add,
                          const std::vector<T*>& stored) {
    T* const b = make(L"b");
    T* const a = make(L"a");
    EXPECT_TRUE(add(b) && add(a) && add(b));
    EXPECT_FALSE(add(nullptr) || add(Own(make(L"a")).get()));
    EXPECT_THAT(stored, ElementsAre(b, a));
}

TEST_F(UserSteel, LibrariesAndRecordsAreUniqueByName) {
    CQARNUserSteelMgr& manager = *project->GetUserSteelMgr();
    const auto makeLibrary = [&](const wchar_t* name) {
        IQARNUserSteelLib* const library = manager.OnCreateUserSteelLib();
        library->SetLibName(name);
        return library;
    };
    ExpectOneForEachName<IQARNUserSteelLib>(
        makeLibrary, [&](auto* library) { return manager.AddUserSteelLib(library); }, manager.GetUsersteelLib());

    IQARNUserSteelLib& library = *manager.GetUsersteelLib()[0];
    const auto makeRecord = [&](const wchar_t* name) {
        auto* const record = new SQARNUserSteelRecord;
        record->Name = name;
        record->Objects1 = {watch.NewCurve(), nullptr};
        record->Objects2 = {watch.NewModel()};
        return record;
    };
    ExpectOneForEachName<SQARNUserSteelRecord>(
        makeRecord, [&](auto* record) { return library.AddSteelRecord(record); }, library.GetSteelRecords());

    IQARNCustomSectionSteelLib& sections = *manager.GetSectionsteelLib();
    const auto makeSection = [](const wchar_t* name) {
        auto* const section = new SQARNSectionSteel;
        section->Name = name;
        section->Points = {new CQARNPosition};
        return section;
    };
    ExpectOneForEachName<SQARNSectionSteel>(
        makeSection, [&](auto* section) { return sections.AddSectionSteel(section); }, sections.GetSectionSteels());
}

TEST_F(UserSteel, TheSectionLibraryIsHandedBack) {
    CQARNUserSteelMgr& manager = *CQARNUserSteelMgr::GetInstance();
    const auto old = Own(manager.GetSectionsteelLib());
    manager.SetSectionSteelLib(nullptr);
    EXPECT_NE(manager.GetSectionsteelLib(), old.get());
}

TEST_F(UserSteel, AnyProjectsReleaseDestroysTheManager) {
    const auto* const groupTemplate = project->GetCompGroupAndTemplateManager()->OnCreateComponentGroupTemplate(L"id");
    project->GetUserSteelMgr()->AddUserSteelLib(project->GetUserSteelMgr()->OnCreateUserSteelLib());
    EXPECT_THAT(groupTemplate->GetUserSteelMgr()->GetUsersteelLib(), SizeIs(1));
    NewProject();
    TakeLogLines();
    EXPECT_THAT(groupTemplate->GetUserSteelMgr()->GetUsersteelLib(), IsEmpty());
}

}  // namespace
}  // namespace QARN::Test
