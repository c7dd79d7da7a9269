#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "tests/argelon/cli/cli_test_support.h"

namespace argelon::testing {
namespace {

const std::string kDesign =
    " 3\r\nE\r\n   36.50000\r\n   34.00000\r\n   31.00000\r\n    0.00000\r\n    4.50000\r\n"
    "    9.00000\r\n    0.87500\r\n    0.87500\r\n    0.75000\r\nARGELON 3.0\r\n01-02-2020\r\n";

TEST(DesignCommandTest, JsonShowsTextsAsReadAndGeometryInMetres) {
    yagi::test::TempDir dir;
    std::string lower = kDesign;
    lower.replace(4, 1, "e");  // not one of the four codes: the start-up units apply
    for (const std::string& content : {kDesign, lower}) {
        const auto file = dir.write("BEAM.INP", content);
        CliRun run = run_cli({"design", file.string(), "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["n"], 3);
        EXPECT_EQ(j["units"], content == kDesign ? "E" : "e");
        ASSERT_EQ(j["elements"].size(), 3u);
        EXPECT_EQ(j["elements"][0]["name"], "Reflector");
        EXPECT_EQ(j["elements"][2]["name"], "Director # 1");
        EXPECT_EQ(j["elements"][1]["position"], "4.50000");
        EXPECT_EQ(j["elements"][2]["diameter"], "0.75000");
        EXPECT_DOUBLE_EQ(j["geometry"]["half_length"][0].get<double>(),
                         36.5 * static_cast<double>(0.1524f));
        EXPECT_DOUBLE_EQ(j["geometry"]["position"][2].get<double>(),
                         9 * static_cast<double>(0.3048f));
        EXPECT_DOUBLE_EQ(j["geometry"]["radius"][1].get<double>(),
                         0.875 * static_cast<double>(0.0127f));
        EXPECT_DOUBLE_EQ(j["wavelength_constant"].get<double>(), 983.573);
    }
}

TEST(DesignCommandTest, OutputWritesTheDesignAsSaveDoes) {
    yagi::test::TempDir dir;
    const auto in = dir.write("IN.INP", kDesign);
    const auto out = dir.path() / "OUT.INP";
    ::setenv("SOURCE_DATE_EPOCH", "1580601600", 1);  // 2020-02-02 UTC
    CliRun run = run_cli({"design", in.string(), "-o", out.string()});
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected = kDesign;
    expected.replace(expected.find("01-02-2020"), 10, "02-02-2020");
    EXPECT_EQ(yagi::test::read_file(out), expected);
}

TEST(DesignCommandTest, UnreadableFilesExitOneAndWriteNothing) {
    yagi::test::TempDir dir;
    const auto bad = dir.write("BAD.INP", " 45\r\nE\r\n");
    const auto out = dir.path() / "OUT.INP";
    for (const std::string& name : {bad.string(), (dir.path() / "NONE.INP").string()}) {
        CliRun run = run_cli({"design", name, "-o", out.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST(DesignCommandTest, UsageErrorsExitTwo) {
    EXPECT_EQ(run_cli({"design"}).status, 2);
    EXPECT_EQ(run_cli({"design", "A.INP", "--bogus"}).status, 2);
    EXPECT_EQ(run_cli({"--frobnicate"}).status, 2);
    EXPECT_EQ(run_cli({"--display", "svga"}).status, 2);
    EXPECT_EQ(run_cli({"BEAM.INP"}).status, 99);  // a design to load: the full-screen program
    CliRun help = run_cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("design"), std::string::npos);
    CliRun version = run_cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("argelon 3.0"), std::string::npos);
}

}  // namespace
}  // namespace argelon::testing
