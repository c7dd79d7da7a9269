#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "argelon/engine/sweep.h"
#include "argelon/nec/nec_deck.h"
#include "argelon/nec/nec_output.h"
#include "argelon/nec/nec_runner.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "tests/argelon/cli/cli_test_support.h"
#include "tests/argelon/nec/nec_test_support.h"
#include "tests/support/temp_dir.h"

namespace argelon::testing {
namespace {

using nlohmann::json;

const std::string kThree = fixture("3EL20M.INP");

// The design as the subcommands load it: the file name is the base name.
yagi::DesignRecord loaded(const std::string& path) {
    yagi::DesignRecord d = yagi::read_design(path, yagi::kArgelonLimits, yagi::DesignRecord{});
    d.file_name = std::filesystem::path(path).filename().string();
    return d;
}

TEST(NecCommandTest, WritesTheDeckOfTheLoadedDesign) {
    const yagi::test::TempDir dir;
    const std::string out = (dir.path() / "OUT.nec").string();
    const struct {
        std::vector<std::string> extra;
        int per_half_wave;
    } cases[] = {{{}, 21}, {{"--segments-per-halfwave", "31"}, 31}};
    for (const auto& c : cases) {
        std::vector<std::string> args{"nec",  kThree,    "--start", "14", "--step",
                                      "0.05", "--steps", "8",       "-o", out};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliRun run = run_cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(yagi::test::read_file(out),
                  nec_deck(loaded(kThree), NecSweep{14.0, 0.05, 8, c.per_half_wave}));
    }
}

struct RefusedCase {
    const char* what;
    std::vector<std::string> args;
    int status;
    const char* message;  // part of stderr
};

class NecCommandsRefuseTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(NecCommandsRefuseTest, WithTheStatusAndAMessage) {
    const RefusedCase& c = GetParam();
    const yagi::test::TempDir dir(yagi::test::TempDir::Enter::Yes);
    const CliRun run = run_cli(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(dir.exists("OUT.nec"));
}

const std::vector<std::string> kRange{"--start", "14", "--step", "0.05"};

std::vector<std::string> words(std::vector<std::string> head,
                               const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NecCommandsRefuseTest,
    ::testing::Values(
        RefusedCase{"no_output", words({"nec", kThree}, kRange), 2, "--output is required"},
        RefusedCase{"too_few_segments",
                    words({"nec", kThree, "--segments-per-halfwave", "2", "-o", "OUT.nec"}, kRange),
                    2, "--segments-per-halfwave"},
        RefusedCase{
            "too_many_segments",
            words({"nec", kThree, "--segments-per-halfwave", "102", "-o", "OUT.nec"}, kRange), 2,
            "--segments-per-halfwave"},
        RefusedCase{"no_start",
                    {"nec", kThree, "--start", "0", "--step", "0.05", "-o", "OUT.nec"},
                    2,
                    "argelon: --start must be above 0"},
        RefusedCase{"too_many_steps", words({"compare", kThree, "--steps", "22"}, kRange), 2,
                    "--steps"},
        RefusedCase{"no_diameter", words({"nec", fixture("ZERODIA.INP"), "-o", "OUT.nec"}, kRange),
                    1, "argelon: element 3 (Director # 1) has no diameter\n"},
        // Refused before either method runs, so also where nec2c is missing.
        RefusedCase{"same_position", words({"compare", fixture("SAMEPOS.INP")}, kRange), 1,
                    "argelon: element 2 (Driver) and element 3 (Director # 1) stand at the same "
                    "position\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(CompareCommandTest, SaysSoWhenNec2cIsNotInstalled) {
    const yagi::test::TempDir empty;
    const ScopedEnvironment path("PATH", empty.str());
    const CliRun run = run_cli(words({"compare", kThree}, kRange));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "argelon: nec2c is not installed (Debian package nec2c: apt-get install "
              "nec2c)\n");
    EXPECT_EQ(run.out, "");
}

class CompareWithNec2cTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!nec2c_available()) {
            GTEST_SKIP() << "nec2c is not installed";
        }
    }
};

// A sweep across each example's band.
const std::map<std::string, NecSweep> kExampleSweeps{
    {"2EL20M.INP", {14.0, 0.05, 8, 21}},   {"3EL20M.INP", {14.0, 0.05, 8, 21}},
    {"5EL6M.INP", {50.0, 0.1, 5, 21}},     {"10EL2M.INP", {144.0, 1.0, 5, 21}},
    {"20EL70CM.INP", {430.0, 2.0, 5, 21}},
};

std::string text_of(double x) {
    return yagi::numtext(x).substr(x < 0 ? 0 : 1);
}

// What nec2c itself reads from the deck of `path`: the wires, their segments and
// where the source sits.
void expect_deck_read_as_planned(const std::string& path, const NecSweep& sweep,
                                 const json& steps) {
    const yagi::DesignRecord design = loaded(path);
    const NecPlan plan = nec_plan(yagi::derive_engine_geometry(design), sweep);
    const NecOutput nec = parse_nec_output(run_nec(nec_deck(design, sweep)));
    ASSERT_EQ(nec.wires.size(), static_cast<std::size_t>(design.n));
    for (std::size_t k = 0; k < nec.wires.size(); ++k) {
        EXPECT_EQ(nec.wires[k].tag, static_cast<int>(k + 1));
        EXPECT_EQ(nec.wires[k].segments, plan.wires[k].segments);
        EXPECT_EQ(nec.wires[k].segments % 2, 1);
    }
    ASSERT_EQ(nec.steps.size(), steps.size());
    for (std::size_t i = 0; i < nec.steps.size(); ++i) {
        const NecStep& s = nec.steps[i];
        EXPECT_EQ(s.source_tag, 2);
        EXPECT_EQ(s.source_segment, (plan.wires[1].segments + 1) / 2);
        // nec2c prints the frequency to 5 significant digits.
        EXPECT_NEAR(s.frequency, steps[i]["frequency"].get<double>(), 1E-4 * s.frequency);
        const json& n = steps[i]["nec"];
        EXPECT_EQ(n["r"].get<double>(), s.r);
        EXPECT_EQ(n["x"].get<double>(), s.x);
        EXPECT_EQ(n["gain_dbi"].get<double>(), s.gain_dbi);
        EXPECT_EQ(n["fb_db"].get<double>(), s.fb_db);
    }
}

TEST_F(CompareWithNec2cTest, RunsOnEveryExampleDesign) {
    std::vector<std::filesystem::path> examples;
    for (const auto& entry : std::filesystem::directory_iterator(YAGI_EXAMPLES)) {
        if (entry.path().extension() == ".INP") {
            examples.push_back(entry.path());
        }
    }
    ASSERT_FALSE(examples.empty());
    for (const std::filesystem::path& path : examples) {
        SCOPED_TRACE(path.filename().string());
        const auto found = kExampleSweeps.find(path.filename().string());
        ASSERT_NE(found, kExampleSweeps.end()) << "give the new example a sweep here";
        const NecSweep& sweep = found->second;
        const CliRun run =
            run_cli({"compare", path.string(), "--start", text_of(sweep.start), "--step",
                     text_of(sweep.increment), "--steps", std::to_string(sweep.steps), "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const json steps = json::parse(run.out)["steps"];
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(sweep.steps));

        AnalysisWorkspace work;
        SweepTable table;
        ResultTable results;
        run_sweep(yagi::derive_engine_geometry(loaded(path.string())),
                  SweepRequest{sweep.start, sweep.increment, sweep.steps}, work, table, results);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const int step = static_cast<int>(i + 1);
            const json& ours = steps[i]["ours"];
            EXPECT_EQ(steps[i]["frequency"].get<double>(), table.row(step).frequency);
            EXPECT_EQ(ours["r"].get<double>(), table.row(step).feed_r);
            EXPECT_EQ(ours["x"].get<double>(), table.row(step).feed_x);
            EXPECT_EQ(ours["gain_dbi"].get<double>(), results.row(step).gain_dbi);
            EXPECT_EQ(ours["fb_db"].get<double>(), results.row(step).fb_db);
        }
        expect_deck_read_as_planned(path.string(), sweep, steps);
    }
}

TEST_F(CompareWithNec2cTest, TableListsBothMethodsAndTheirDifferences) {
    const std::vector<std::string> args = words({"compare", kThree, "--steps", "3"}, kRange);
    const CliRun table = run_cli(args);
    ASSERT_EQ(table.status, 0) << table.err;
    const CliRun json_run = run_cli(words(args, {"--json"}));
    ASSERT_EQ(json_run.status, 0) << json_run.err;
    const json steps = json::parse(json_run.out)["steps"];

    std::vector<std::string> lines;
    std::istringstream in(table.out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 6u) << table.out;  // two headings, three steps, the units
    EXPECT_NE(lines[0].find("ARGELON - NEC-2"), std::string::npos);
    EXPECT_EQ(lines[1].substr(0, 10), "FREQ (mHz)");
    for (std::size_t i = 0; i < 3; ++i) {
        const json& a = steps[i]["ours"];
        const json& b = steps[i]["nec"];
        const auto figures = [](double r, double x, double g, double fb) {
            return yagi::format_mask("#####.## #####.## ###.## ###.##", {r, x, g, fb});
        };
        const std::string expected =
            yagi::format_mask("######.###", steps[i]["frequency"].get<double>()) + "  " +
            figures(a["r"], a["x"], a["gain_dbi"], a["fb_db"]) + "  " +
            figures(b["r"], b["x"], b["gain_dbi"], b["fb_db"]) + "  " +
            figures(double(a["r"]) - double(b["r"]), double(a["x"]) - double(b["x"]),
                    double(a["gain_dbi"]) - double(b["gain_dbi"]),
                    double(a["fb_db"]) - double(b["fb_db"]));
        EXPECT_EQ(lines[2 + i], expected);
    }
}

}  // namespace
}  // namespace argelon::testing
