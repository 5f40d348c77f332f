// What a real system will not do on demand: show a fixed time, lose a module, or fail to make a GUID.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Platform/Platform.h"
#include "QARNModel/ErrorLog.h"
#include "QARNModel/Identifiers.h"

namespace QARN {
namespace {

namespace fs = std::filesystem;

// What the functions below return. Tests set these before calling the code that asks for them.
fs::path library;
fs::path executable;
std::optional<Platform::Guid> guid;
std::uint32_t ticks = 0;

}  // namespace

// Any module but "Fake" gets an empty path, which stands for one that cannot be found.
fs::path Platform::ModulePath(std::string_view module) {
    return module == "Fake" ? library : fs::path();
}
fs::path Platform::ExecutablePath() {
    return executable;
}
Platform::LocalTime Platform::Now() {
    return {2026, 3, 5, 9, 5, 17};
}
std::optional<Platform::Guid> Platform::MakeGuid() {
    return guid;
}
std::uint32_t Platform::TickCount() {
    return ticks;
}

namespace {

class Log : public testing::Test {
protected:
    // Clears what an earlier test left. The log goes next to the module under the module's name,
    // so Fake.dll leads to Fake.log; the module itself need not exist.
    Log() {
        fs::remove_all(folder);
        fs::create_directory(folder);
        library = folder / "Fake.dll";
        executable = u8"宿主.exe";
    }

    std::string Text() const {
        std::ostringstream text;
        text << std::ifstream(folder / "Fake.log").rdbuf();
        return text.str();
    }

    // The middle line is the file name from `executable`, and the date is the fixed one with month
    // and day padded to two digits.
    const std::string header = "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _\n宿主.exe\n2026年03月05日\n\n";
    const fs::path folder = QARN_BINARY_DIR "/fake";
    CErrorLog log = CErrorLog::GetInstance();  // a copy, so that each test starts without a module
};

TEST_F(Log, WritesNothingUntilTheModuleIsNamed) {
    EXPECT_FALSE(log.WriteLog("early", "", 1, ""));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Log, CutsMethodAndFileAtTheirLastSeparator) {
    ASSERT_TRUE(log.InitLogFile("Fake"));
    // The method is what follows its last colon, and the file what follows its last backslash.
    // Without such a separator the part is left out, as with "Create" and "src/File.cpp". "QARN:"
    // ends in its separator, so an empty name is printed and two spaces follow "in".
    EXPECT_TRUE(log.WriteLog("one", "QARN::Interface::Create", 12, "src\\Interface\\File.cpp"));
    EXPECT_TRUE(log.WriteLog("two", "Create", -3, "src/File.cpp"));
    EXPECT_TRUE(log.WriteLog("three", "QARN:", 0, ""));
    EXPECT_EQ(Text(), header +
                          "09:05:17--: one in Create (line : 12) at File.cpp\n"
                          "09:05:17--: two (line : -3)\n"
                          "09:05:17--: three in  (line : 0)\n");

    // Naming the module again starts the file over, leaving the header alone.
    ASSERT_TRUE(log.InitLogFile("Fake"));
    EXPECT_EQ(Text(), header);
}

TEST_F(Log, KeepsTheModuleWhenTheHeaderFails) {
    executable.clear();
    EXPECT_FALSE(log.InitLogFile("Fake"));
    // The failed start still remembered the module, so the line is written, only without a header
    // above it.
    EXPECT_TRUE(log.WriteLog("late", "", 1, ""));
    EXPECT_EQ(Text(), "09:05:17--: late (line : 1)\n");
}

TEST_F(Log, ReportsItsOwnFailures) {
    fs::path path = "unchanged";
    EXPECT_FALSE(CErrorLog::GetLogFilePath(path, "Absent"));
    EXPECT_EQ(path, "unchanged");

    // A directory in the log's place makes opening it fail.
    fs::create_directory(folder / "Fake.log");
    EXPECT_FALSE(log.InitLogFile("Fake"));
    EXPECT_FALSE(log.WriteLog("cannot open", "", 1, ""));

    fs::remove(folder / "Fake.log");
    std::error_code unsupported;
    // On Linux /dev/full opens normally and fails on writing, so the result must reflect the write
    // and not just the opening. Where the link cannot be made, the check is skipped.
    fs::create_symlink("/dev/full", folder / "Fake.log", unsupported);
    if (!unsupported) {
        EXPECT_FALSE(log.WriteLog("opens, but the disk is full", "", 1, ""));
    }
}

TEST(Identifier, IsTheGuidInUpperCaseWithLeadingZeros) {
    // Each number is padded to its full width, so 0x00EF gives 00EF. The first two of the eight
    // bytes form the fourth group, the other six the last.
    guid = {0x0A1B2C3D, 0x00EF, 0xF001, {0x01, 0xAB, 0x00, 0x02, 0xC0, 0xDE, 0xFF, 0x09}};
    EXPECT_EQ(CreateGUIDString(), L"0A1B2C3D-00EF-F001-01AB-0002C0DEFF09");
}

TEST(Identifier, FallsBackToANumberThatNeverRepeats) {
    guid.reset();
    const std::wstring prefix = L"017ADC2B-FE16-4BD7-B616-2CCDA0F54174_";
    // The largest 32-bit tick count. The next call finds the same tick and takes the last number
    // plus one, 4294967296, so the number is wider than 32 bits. When the ticks wrap to 0 it still
    // goes on from the last one.
    ticks = 4294967295;
    EXPECT_EQ(CreateGUIDString(), prefix + L"4294967295");
    EXPECT_EQ(CreateGUIDString(), prefix + L"4294967296");
    ticks = 0;
    EXPECT_EQ(CreateGUIDString(), prefix + L"4294967297");
}

}  // namespace
}  // namespace QARN
