#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/core/number_text.h"
#include "tests/skeldo/cli/cli_runner.h"

namespace skeldo {
namespace {

using nlohmann::json;
using test::run_cli;

// The worked example typed in feet: 0.5 m = 1.6404199475 ft of 1.25 in tube and
// 2.4 m = 7.874015748 ft of 0.875 in tube.
const std::string kWorkedSections = "1.6404199475:1.25,7.874015748:0.875";

struct WorkedCase {
    const char* algorithm;
    double half_length_m;
    double total_ft;
    double wavelengths;
};

TEST(EquivalentCommandTest, TheWorkedExampleByBothAlgorithms) {
    // About 2.87 m / 18.8 ft / 0.272 wavelengths original and 2.86 m / 18.8 ft
    // / 0.271 modified (the documented example); the digits are an independent
    // double-precision calculation, the tolerance covers typing metres in feet
    // with a single-precision foot.
    const WorkedCase cases[] = {
        {"original", 2.8704651775390317, 18.835070749643258, 0.2719250890935326},
        {"modified", 2.8621607711028534, 18.780579901266787, 0.271138395536789},
    };
    for (const WorkedCase& c : cases) {
        const auto run =
            run_cli({"equivalent", "--units", "E", "--freq", "14.2", "--reference", "0.875",
                     "--algorithm", c.algorithm, "--sections", kWorkedSections, "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const json out = json::parse(run.out);
        EXPECT_NEAR(out["half_length_m"].get<double>(), c.half_length_m, 1e-6) << c.algorithm;
        EXPECT_NEAR(yagi::value(out["length_text"].get<std::string>()), c.total_ft, 1e-5);
        EXPECT_NEAR(out["length_wavelengths"].get<double>(), c.wavelengths, 1e-7);
        EXPECT_EQ(out["diameter_text"], " .875");
    }
}

TEST(EquivalentCommandTest, OneSectionOfTheReferenceDiameterAndTheScreenLines) {
    // R = 1: twice the section length, exactly.
    auto run = run_cli({"equivalent", "--units", "M", "--freq", "14.2", "--reference", "2.2225",
                        "--algorithm", "original", "--sections", "2.5:2.2225", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["length_text"], " 5");
    // Units "I": inches, as the conversion screen shows them.
    run = run_cli({"equivalent", "--units", "i", "--freq", "14.2", "--algorithm", "original",
                   "--sections", "60:0.875"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Equivalent Cylindrical Diameter =  0.8750 in.\n"
              "Equivalent Cylindrical Length End to End =  120.000 in. or 0.14437 W/L\n"
              "Total Tapered Element Length End to End =  120.000 in.\n");
}

TEST(EquivalentCommandTest, ValuesTheScreensRefuseAreUsageErrors) {
    const std::vector<std::string> base = {"equivalent", "--units", "M", "--algorithm", "original"};
    const std::vector<std::vector<std::string>> cases = {
        {"--freq", "0", "--sections", "1:2"},
        {"--freq", "14", "--sections", "0:2"},
        {"--freq", "14", "--sections", "1:0"},
        {"--freq", "14", "--sections", "1:"},
        {"--freq", "14", "--sections", "1:2,abc"},
        {"--freq", "14", "--sections", "1:2", "--reference", "41"},  // above 0.4 m
        {"--freq", "14", "--sections", "1:2", "--reference", "0"},
        {"--freq", "14", "--sections", "1:2,1:2,1:2,1:2,1:2,1:2,1:2,1:2,1:2,1:2,1:2,1:2,1:2"},
        {"--freq", "14"},
    };
    for (const auto& extra : cases) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        const auto run = run_cli(args);
        EXPECT_EQ(run.status, 2) << extra.back() << ": " << run.err;
        EXPECT_NE(run.err, "");
    }
    // 40 cm is the largest reference diameter.
    const auto run = run_cli({"equivalent", "--units", "M", "--algorithm", "original", "--freq",
                              "14", "--sections", "1:2", "--reference", "40"});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(EquivalentCommandTest, ANegativeDiameterIsARunTimeError) {
    const auto run = run_cli({"equivalent", "--units", "M", "--freq", "14", "--algorithm",
                              "original", "--sections", "1:-2"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("skeldo: run-time error 5", 0), 0u) << run.err;
}

TEST(SkeldoCommandLineTest, HelpVersionAndTheFullScreenProgram) {
    auto run = run_cli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "skeldo 7.06\n");
    run = run_cli({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* sub : {"equivalent", "convert", "taper"}) {
        EXPECT_NE(run.out.find(sub), std::string::npos) << sub;
    }
    InteractiveOptions screen;
    EXPECT_EQ(run_cli({}, &screen).status, 99);
    EXPECT_FALSE(screen.mono);
    EXPECT_TRUE(screen.file.empty());
    // A design named without a subcommand is loaded by the full-screen program.
    EXPECT_EQ(run_cli({"--mono", "BEAM.YAG"}, &screen).status, 99);
    EXPECT_TRUE(screen.mono);
    EXPECT_EQ(screen.file, "BEAM.YAG");
    EXPECT_EQ(run_cli({"--frobnicate"}).status, 2);
    EXPECT_EQ(run_cli({"A.INP", "B.INP"}).status, 2);
}

}  // namespace
}  // namespace skeldo
