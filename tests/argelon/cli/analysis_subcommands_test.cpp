#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "argelon/engine/analysis.h"
#include "argelon/engine/sweep.h"
#include "argelon/engine/vswr.h"
#include "argelon/report/report.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "tests/argelon/cli/cli_test_support.h"
#include "tests/argelon/engine/engine_test_designs.h"

namespace argelon::testing {
namespace {

using nlohmann::json;

std::string fixture(const char* name) {
    return std::string(YAGI_FIXTURES) + "/" + name;
}

yagi::EngineGeometry geometry_of(const std::string& path) {
    return yagi::derive_engine_geometry(
        yagi::read_design(path, yagi::kArgelonLimits, yagi::DesignRecord{}));
}

std::string text_of(double x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

const std::string kThree = fixture("3EL20M.INP");

std::string joined(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) {
        s += w + " ";
    }
    return s;
}

TEST(AnalyzeCommandTest, JsonIsTheForwardSampleOfTheDesign) {
    const CliRun run = run_cli({"analyze", kThree, "--freq", "14.2", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json j = json::parse(run.out);
    AnalysisWorkspace work;
    const AnalysisResult a = analyse(geometry_of(kThree), 14.2, work);
    EXPECT_EQ(j["frequency"].get<double>(), 14.2);
    EXPECT_EQ(j["feed"]["r"].get<double>(), a.feed.re);
    EXPECT_EQ(j["feed"]["x"].get<double>(), a.feed.im);
    EXPECT_EQ(j["gain_dbi"].get<double>(), a.forward.gain_dbi);
    EXPECT_EQ(j["fb_db"].get<double>(), a.forward.fb_db);
    EXPECT_EQ(j["wave_number"].get<double>(), a.wave_number);
    ASSERT_EQ(j["currents"].size(), 3u);
    EXPECT_EQ(j["currents"][2]["re"].get<double>(), work.currents.re[3]);
    EXPECT_EQ(j["currents"][2]["im"].get<double>(), work.currents.im[3]);
}

TEST(SweepCommandTest, JsonListsTheStepsAndTheVswr) {
    const CliRun run = run_cli({"sweep", kThree, "--start", "14.0", "--step", "0.02", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json j = json::parse(run.out);
    ASSERT_EQ(j["steps"].size(), 21u);
    EXPECT_EQ(j["center_index"], 11);

    AnalysisWorkspace work;
    SweepTable sweep;
    ResultTable results;
    run_sweep(geometry_of(kThree), SweepRequest{14.0, 0.02, 21}, work, sweep, results);
    const VswrSummary v = compute_vswr(sweep, results, 11);
    EXPECT_EQ(j["normalized_radiation_resistance"].get<double>(),
              v.normalized_radiation_resistance);
    for (int i = 1; i <= 21; ++i) {
        const json& s = j["steps"][static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(s["frequency"].get<double>(), sweep.row(i).frequency);
        EXPECT_EQ(s["r"].get<double>(), sweep.row(i).feed_r);
        EXPECT_EQ(s["matched_x"].get<double>(), sweep.row(i).matched_x);
        EXPECT_EQ(s["impedance_text"], sweep.impedance_text(i));
        EXPECT_EQ(s["vswr"].get<double>(), results.row(i).vswr);
    }
    EXPECT_EQ(j["steps"][10]["vswr"].get<double>(), 1.0);
}

TEST(SweepCommandTest, OneStepHasNoVswr) {
    for (const auto& words :
         {std::vector<std::string>{"sweep", kThree, "--start", "14.1", "--step", "0", "--json"},
          std::vector<std::string>{"sweep", kThree, "--start", "14.1", "--step", "0.02", "--steps",
                                   "1", "--json"}}) {
        const CliRun run = run_cli(words);
        ASSERT_EQ(run.status, 0) << run.err;
        const json j = json::parse(run.out);
        ASSERT_EQ(j["steps"].size(), 1u);
        EXPECT_TRUE(j["center_index"].is_null());
        EXPECT_TRUE(j["normalized_radiation_resistance"].is_null());
        EXPECT_FALSE(j["steps"][0].contains("vswr"));
        EXPECT_FALSE(j["steps"][0].contains("matched_r"));
    }
}

TEST(SweepCommandTest, TextIsTheSweepScreen) {
    const CliRun run = run_cli({"sweep", kThree, "--start", "14.0", "--step", "0.02"});
    ASSERT_EQ(run.status, 0) << run.err;
    const CliRun j = run_cli({"sweep", kThree, "--start", "14.0", "--step", "0.02", "--json"});
    const json steps = json::parse(j.out)["steps"];
    std::vector<std::string> rows;
    for (std::size_t b = 0, e; (e = run.out.find('\n', b)) != std::string::npos; b = e + 1) {
        rows.push_back(run.out.substr(b, e - b));
    }
    ASSERT_EQ(rows.size(), 23u);  // heading, 21 steps, the resistance line
    EXPECT_EQ(rows[0], " FREQ (mHz)   GAIN (dBi)    F/B (dB)          IMPEDANCE (ohms)      VSWR");
    // Step 11: frequency at column 3, gain 15, F/B 27, impedance 47, VSWR 68.
    const json& s = steps[10];
    const std::string expected = "  " + yagi::format_mask("###.###", s["frequency"].get<double>()) +
                                 "     " +
                                 yagi::format_mask("###.##", s["gain_dbi"].get<double>()) +
                                 "      " + yagi::format_mask("###.##", s["fb_db"].get<double>());
    EXPECT_EQ(rows[11].substr(0, expected.size()), expected);
    EXPECT_EQ(rows[11].substr(46, s["impedance_text"].get<std::string>().size()),
              s["impedance_text"].get<std::string>());
    EXPECT_EQ(rows[11].substr(67), " 1.00");
    EXPECT_EQ(rows[22].substr(0, 55), "  The Normalized Radiation Resistance at  14.200 mHz is");

    // Exactly 3 steps: the VSWR table prints nothing, as on the screen.
    const CliRun three =
        run_cli({"sweep", kThree, "--start", "14.0", "--step", "0.1", "--steps", "3"});
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_EQ(three.out.find("VSWR"), std::string::npos);
    EXPECT_EQ(three.out.find("Normalized"), std::string::npos);
}

TEST(SweepCommandTest, CentreMustBeAListedStep) {
    const CliRun near = run_cli(
        {"sweep", kThree, "--start", "14.0", "--step", "0.02", "--center", "14.2004", "--json"});
    ASSERT_EQ(near.status, 0) << near.err;
    EXPECT_EQ(json::parse(near.out)["center_index"], 11);
    const CliRun last = run_cli(
        {"sweep", kThree, "--start", "14.0", "--step", "0.02", "--center", "14.4", "--json"});
    ASSERT_EQ(last.status, 0) << last.err;
    EXPECT_EQ(json::parse(last.out)["center_index"], 21);

    for (const char* fc : {"14.21", "14.5", "13.9"}) {
        const CliRun run =
            run_cli({"sweep", kThree, "--start", "14.0", "--step", "0.02", "--center", fc});
        EXPECT_EQ(run.status, 1) << fc;
        EXPECT_NE(run.err.find("FREQUENCY NOT LISTED"), std::string::npos) << fc;
        EXPECT_EQ(run.out, "") << fc;
    }
}

TEST(PatternCommandTest, JsonHoldsTheComputedEntries) {
    struct Case {
        std::vector<std::string> args;
        std::size_t samples;
        int last_u, last_s;
    };
    const Case cases[] = {
        {{"--plane", "e"}, 182, 90, 1},
        {{"--plane", "h", "--yagis", "2", "--spacing", "1.5"}, 182, 1, 90},
        {{"--plane", "3d", "--ground", "--heights", "1"}, 910, 90, 9},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"pattern", kThree, "--freq", "14.2", "--json"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        const CliRun run = run_cli(words);
        ASSERT_EQ(run.status, 0) << joined(words) << run.err;
        const json j = json::parse(run.out);
        EXPECT_EQ(j["plane"], c.args[1]);
        EXPECT_EQ(j["frequency"].get<double>(), 14.2 + 0.0000001);
        ASSERT_EQ(j["samples"].size(), c.samples);
        EXPECT_EQ(j["samples"].back()["u"], c.last_u);
        EXPECT_EQ(j["samples"].back()["s"], c.last_s);
        double largest = -60;
        for (const json& s : j["samples"]) {
            largest = std::max(largest, s["gain_dbi"].get<double>());
        }
        EXPECT_EQ(j["normalising_gain"].get<double>(), largest);
    }
}

TEST(AnalysisCommandsTest, BadUsageExitsTwoAndWritesNothing) {
    yagi::test::TempDir dir;
    const std::string out = (dir.path() / "OUT.DAT").string();
    const std::vector<std::vector<std::string>> cases = {
        {"analyze", kThree, "--freq", "0"},
        {"sweep", kThree, "--start", "0", "--step", "0.02"},
        {"sweep", kThree, "--start", "-14", "--step", "0.02"},
        {"sweep", kThree, "--start", "14", "--step", "0.02", "--steps", "22"},
        {"sweep", kThree, "--start", "14", "--step", "0.02", "--steps", "0"},
        {"sweep", kThree, "--start", "14", "--step", "0", "--center", "14"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "x"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "e", "--ground", "--heights", "1"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "h", "--ground"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "h", "--ground", "--heights", "1,2"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "h", "--ground", "--yagis", "2",
         "--heights", "1,0"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "3d", "--ground", "--heights", "1",
         "--spacing", "1"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "h", "--heights", "1"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "e", "--yagis", "2"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "e", "--yagis", "2", "--spacing", "0"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "e", "--spacing", "1"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "e", "--yagis", "9", "--spacing", "1"},
        {"pattern", kThree, "--freq", "14.2", "--plane", "e", "--yagis", "0"},
        {"report", kThree, "--start", "14", "--step", "0.02", "--steps", "1", "-o", out},
        {"report", kThree, "--start", "14", "--step", "0", "-o", out},
        {"report", kThree, "--start", "0", "--step", "0.02", "-o", out},
        {"report", kThree, "--start", "14", "--step", "0.02", "--header", "two words", "-o", out},
        {"report", kThree, "--start", "14", "--step", "0.02", "--header", std::string(61, 'A'),
         "-o", out},
        {"report", kThree, "--start", "14", "--step", "0.02"},
    };
    for (const auto& words : cases) {
        const CliRun run = run_cli(words);
        EXPECT_EQ(run.status, 2) << joined(words);
        EXPECT_EQ(run.out, "") << joined(words);
        EXPECT_FALSE(std::filesystem::exists(out)) << joined(words);
    }
}

TEST(ReportCommandTest, WritesTheReportOfTheSweep) {
    yagi::test::TempDir dir;
    const auto out = dir.path() / "BEAM.DAT";
    ::setenv("SOURCE_DATE_EPOCH", "1704196800", 1);  // 2024-01-02 12:00 UTC
    const CliRun run = run_cli({"report", kThree, "--start", "14.0", "--step", "0.02", "--center",
                                "14.1", "--header", "test_beam", "-o", out.string()});
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(run.status, 0) << run.err;

    yagi::DesignRecord design = yagi::read_design(kThree, yagi::kArgelonLimits, {});
    design.file_name = "3EL20M.INP";  // base name only, as after a Load
    AnalysisWorkspace work;
    SweepTable sweep;
    ResultTable results;
    run_sweep(yagi::derive_engine_geometry(design), SweepRequest{14.0, 0.02, 21}, work, sweep,
              results);
    const VswrSummary v = compute_vswr(sweep, results, 6);
    const std::string expected = report_text(design, sweep, results, v, std::string("TEST_BEAM"),
                                             ReportStamp{"01-02-2024", "12:00"});
    EXPECT_EQ(yagi::test::read_file(out), expected);
    EXPECT_NE(expected.find("\r\nTEST_BEAM\r\n01-02-2024\r\n12:00"), std::string::npos);
    EXPECT_NE(expected.find("FILE: 3EL20M.INP\r\n"), std::string::npos);
}

TEST(AnalysisCommandsTest, DegenerateDesignsExitOneInEverySubcommand) {
    yagi::test::TempDir dir;
    const std::string out = (dir.path() / "OUT.DAT").string();
    // The driven element of the 3-element design is exactly one wavelength long
    // for the engine at this frequency.
    const yagi::EngineGeometry g = geometry_of(kThree);
    const double f_whole = whole_wavelength_frequency(g.h[2], g.a[2], 20.0, 35.0);
    struct Case {
        std::string file;
        std::string f;
    };
    const Case designs[] = {{fixture("SAMEPOS.INP"), "14.2"},
                            {fixture("ZERODIA.INP"), "14.2"},
                            {kThree, text_of(f_whole)}};
    for (const Case& d : designs) {
        const std::vector<std::vector<std::string>> commands = {
            {"analyze", d.file, "--freq", d.f, "--json"},
            {"sweep", d.file, "--start", d.f, "--step", "0.01", "--json"},
            {"pattern", d.file, "--freq", text_of(std::stod(d.f) - 0.0000001), "--plane", "h",
             "--json"},
            {"report", d.file, "--start", d.f, "--step", "0.01", "-o", out},
        };
        for (const auto& words : commands) {
            const CliRun run = run_cli(words);
            EXPECT_EQ(run.status, 1) << joined(words);
            EXPECT_NE(run.err.find("run-time error"), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "") << joined(words);
            EXPECT_FALSE(std::filesystem::exists(out)) << joined(words);
        }
    }
}

}  // namespace
}  // namespace argelon::testing
