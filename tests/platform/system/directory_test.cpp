// Current directory, file listing by pattern and the errno mapping.
#include "platform/system/directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/system/os_error.h"
#include "tests/support/run_time_error.h"
#include "tests/support/temp_dir.h"

namespace yagi {
namespace {

namespace fs = std::filesystem;

class DirectoryTest : public ::testing::Test {
  protected:
    void touch(const std::string& name) { work_.write(name, "x"); }
    yagi::test::TempDir work_{yagi::test::TempDir::Enter::Yes};
    const fs::path& dir = work_.path();
};

TEST(Pattern, ExtensionMatchesInAnyCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"BEAM.INP", "*.INP", true},   {"beam.inp", "*.INP", true},  {"Beam.Inp", "*.inp", true},
        {"BEAM.INPX", "*.INP", false}, {"BEAM.DAT", "*.INP", false}, {".INP", "*.INP", true},
        {"A.B.INP", "*.INP", true},    {"AB.YAG", "??.YAG", true},   {"ABC.YAG", "??.YAG", false},
        {"EL.TAP", "EL.TAP", true},    {"INP", "*.INP", false},      {"x", "*", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matches_pattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
}

TEST_F(DirectoryTest, ListsMatchingFilesSortedAndAsOnDisk) {
    touch("ZED.INP");
    touch("alpha.inp");
    touch("Beam.Inp");
    touch("notes.txt");
    fs::create_directory(dir / "SUB.INP");  // a directory is not a design file
    const auto names = list_files(dir.string(), "*.INP");
    EXPECT_EQ(names, (std::vector<std::string>{"Beam.Inp", "ZED.INP", "alpha.inp"}));
    EXPECT_EQ(list_files_matching((dir / "*.inp").string()), names);
    EXPECT_TRUE(list_files((dir / "missing").string(), "*.INP").empty());
}

TEST_F(DirectoryTest, ChangesTheCurrentDirectoryOrSaysWhyNot) {
    change_directory(dir.string());
    EXPECT_EQ(fs::path(current_directory()), fs::canonical(dir));
    touch("TEST.INP");
    EXPECT_EQ(list_files_matching("*.INP"), std::vector<std::string>{"TEST.INP"});

    EXPECT_RUN_TIME_ERROR(change_directory((dir / "nowhere").string()), 76);
    EXPECT_RUN_TIME_ERROR(change_directory((dir / "TEST.INP").string()), 76);  // not a directory
    EXPECT_THROW(change_directory(""), RunTimeError);
    EXPECT_EQ(fs::path(current_directory()), fs::canonical(dir));  // unchanged by the failures
}

TEST(OsError, NumbersForTheMessages) {
    struct Case {
        int err;
        int number;
    };
    const Case cases[] = {{ENOENT, 76},       {ENOTDIR, 76}, {EACCES, 75},
                          {EROFS, 75},        {ENOSPC, 61},  {EDQUOT, 61},
                          {ENAMETOOLONG, 64}, {EIO, 57},     {ENOMEDIUM, 71},
                          {ENXIO, 68},        {ENOMEM, 7},   {ELOOP, kUnknownSystemError}};
    for (const Case& c : cases)
        EXPECT_EQ(error_number_for_errno(c.err), c.number) << c.err;
    EXPECT_EQ(error_number_for(std::make_error_code(std::errc::no_space_on_device)), 61);
}

}  // namespace
}  // namespace yagi
