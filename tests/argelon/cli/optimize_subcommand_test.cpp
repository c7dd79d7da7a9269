// argelon optimize: its JSON and table, the file it writes, its usage errors,
// and the Ctrl+C flag it sets up for the run.
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "argelon/cli/interrupt_flag.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "tests/argelon/cli/cli_test_support.h"
#include "tests/support/case_name.h"

namespace argelon::testing {
namespace {

using nlohmann::json;

const std::string kTen = std::string(YAGI_EXAMPLES) + "/10EL2M.INP";

std::vector<std::string> optimize_args(std::vector<std::string> extra) {
    std::vector<std::string> args{"optimize",          kTen, "--band", "144:148",
                                  "--max-evaluations", "300"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(OptimizeCommandTest, JsonHoldsTheFiguresAndTheFileTheChanges) {
    yagi::test::TempDir dir;
    const std::string out = (dir.path() / "BEST.INP").string();
    const CliRun run = run_cli(optimize_args({"--json", "--points", "5", "-o", out}));
    ASSERT_EQ(run.status, 0) << run.err;
    const json j = json::parse(run.out);
    EXPECT_LE(j["evaluations"].get<int>(), 300);
    EXPECT_FALSE(j["stopped_early"].get<bool>());
    ASSERT_EQ(j["start"].size(), 5u);
    ASSERT_EQ(j["best"].size(), 5u);
    ASSERT_EQ(j["band"].size(), 21u);
    for (const char* key : {"frequency", "gain_dbi", "fb_db", "r", "x", "vswr"}) {
        EXPECT_TRUE(j["best"][0].contains(key)) << key;
    }
    EXPECT_EQ(j["band"][0]["frequency"].get<double>(), 144.0);
    EXPECT_EQ(j["band"][20]["frequency"].get<double>(), 148.0);
    // The best design's worst figures give the objective (gain x1, F/B x0.1,
    // VSWR x1 by default).
    double gain = 1e9, fb = 1e9, vswr = 0.0;
    for (const json& p : j["best"]) {
        gain = std::min(gain, p["gain_dbi"].get<double>());
        fb = std::min(fb, p["fb_db"].get<double>());
        vswr = std::max(vswr, p["vswr"].get<double>());
    }
    EXPECT_NEAR(j["objective"].get<double>(), gain + 0.1 * fb - vswr, 1e-9);

    // Every change is in the file written, in the design's units.
    const yagi::DesignRecord before =
        yagi::read_design(kTen, yagi::kArgelonLimits, yagi::DesignRecord{});
    const yagi::DesignRecord after =
        yagi::read_design(out, yagi::kArgelonLimits, yagi::DesignRecord{});
    ASSERT_FALSE(j["changed"].empty());
    for (const json& c : j["changed"]) {
        const int k = c["element"].get<int>();
        const bool length = c["dimension"].get<std::string>() == "length";
        const std::string& was = length ? before.element(k).length : before.element(k).position;
        const std::string& is = length ? after.element(k).length : after.element(k).position;
        EXPECT_EQ(yagi::value(was), c["from"].get<double>());
        EXPECT_EQ(yagi::value(is), c["to"].get<double>());
    }
    EXPECT_EQ(after.element(1).position, before.element(1).position);
}

TEST(OptimizeCommandTest, TableListsStartBestChangesAndTheBand) {
    const CliRun run = run_cli(optimize_args({"--vary", "L3,L4", "--target-r", "50"}));
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* text :
         {"OPTIMIZED 10EL2M.INP FROM 144.000 TO 148.000 mHz AT 3 POINTS, WORST VALUES",
          "VSWR AGAINST   50.0 OHMS", "START DESIGN", "BEST DESIGN", "CHANGED DIMENSIONS (in.)",
          "BEST DESIGN ACROSS THE BAND"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
    }
    // Only the two lengths named may change.
    EXPECT_EQ(run.out.find("Reflector     length"), std::string::npos);
    EXPECT_EQ(run.out.find("position"), std::string::npos);
}

struct BadUsage {
    std::string name;
    std::vector<std::string> options;
    std::string message;
};

class OptimizeUsage : public ::testing::TestWithParam<BadUsage> {};

TEST_P(OptimizeUsage, IsRefusedWithStatusTwo) {
    const BadUsage& c = GetParam();
    std::vector<std::string> args{"optimize", kTen};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = run_cli(args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Optimize, OptimizeUsage,
    ::testing::Values(
        BadUsage{"BandUpsideDown", {"--band", "148:144"}, "--band needs 0 < F1 < F2"},
        BadUsage{"BandWithoutColon", {"--band", "144"}, "--band takes"},
        BadUsage{"UnknownGoal", {"--band", "144:148", "--goal", "gain=1,size=2"}, "--goal takes"},
        BadUsage{"NegativeWeight", {"--band", "144:148", "--goal", "fb=-1"}, "0 or more"},
        BadUsage{"AllWeightsZero", {"--band", "144:148", "--goal", "gain=0"}, "above 0"},
        BadUsage{"ReflectorPosition", {"--band", "144:148", "--vary", "P1"}, "never varies"},
        BadUsage{"NoSuchElement", {"--band", "144:148", "--vary", "L11"}, "elements 1 to 10"},
        BadUsage{"TooManyPoints", {"--band", "144:148", "--points", "22"}, "--points"},
        BadUsage{"ZeroTarget", {"--band", "144:148", "--target-r", "0"}, "--target-r"}),
    yagi::test::CaseName{});

// A handler to find back after the flag has gone.
void count_signal(int /*signal*/) {}

TEST(InterruptFlagTest, CtrlCRaisesTheFlagAndThePreviousHandlingComesBack) {
    struct sigaction mine {};
    mine.sa_handler = count_signal;
    sigemptyset(&mine.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGINT, &mine, &before), 0);
    {
        const InterruptFlag flag;
        EXPECT_FALSE(flag.raised());
        ASSERT_EQ(std::raise(SIGINT), 0);  // the process goes on
        EXPECT_TRUE(flag.raised());
    }
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, &count_signal);
    {
        const InterruptFlag again;  // a new run starts unraised
        EXPECT_FALSE(again.raised());
    }
    sigaction(SIGINT, &before, nullptr);
}

}  // namespace
}  // namespace argelon::testing
