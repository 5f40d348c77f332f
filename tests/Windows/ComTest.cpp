#include <objbase.h>

#include "Support/Host.h"

namespace QARN::Test {
namespace {

bool IsComInitialised() {
    const HRESULT result = CoInitialize(nullptr);
    CoUninitialize();
    return result == S_FALSE;
}

/// The tests run as a host that uses COM itself. Otherwise each fresh identifier would start and stop it, which takes
/// Wine a millisecond.
struct ComHost : testing::Environment {
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }
};
const auto* const kHost = testing::AddGlobalTestEnvironment(new ComHost);

TEST(Com, AFreshIdentifierLeavesItAsItWas) {
    EXPECT_THAT(Own(NewComponent(L"id")->Clone())->GetElementID(), SizeIs(36));
    EXPECT_TRUE(IsComInitialised());

    CoUninitialize();
    EXPECT_THAT(Own(NewComponent(L"id")->Clone())->GetElementID(), SizeIs(36));
    EXPECT_FALSE(IsComInitialised());
    CoInitialize(nullptr);
}

}  // namespace
}  // namespace QARN::Test
