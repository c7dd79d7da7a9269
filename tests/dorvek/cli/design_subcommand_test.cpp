#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "tests/dorvek/cli/cli_test_support.h"
#include "tests/support/temp_dir.h"

namespace dorvek::testing {
namespace {

using Args = std::vector<std::string>;

Args with(Args base, const Args& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

nlohmann::json design_json(const Args& args) {
    const CliRun run = run_cli(with({"design", "--json"}, args));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return nlohmann::json::parse(run.out);
}

int lines(const std::string& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

TEST(DorvekDesignTest, JsonFieldsInOrder) {
    const CliRun run = run_cli({"design", "--json", "--freq", "144", "--boom", "10", "--units", "W",
                                "--element-diameter", "0.001"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& item : j.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "frequency", "directors", "elements", "boom_used_wavelengths",
                        "theoretical_gain_dbd", "gain_dbd", "gain_dbi", "reflector_length",
                        "driven_length", "director_lengths", "director_positions", "s0"}));
    // 10 wavelengths: G_d = 3.39 ln 10 + 9.2 = 17.006 dBd; 27 directors fit,
    // U = 9.6609 (independent calculation of the placement).
    EXPECT_EQ(j["frequency"], 144.0);
    EXPECT_EQ(j["directors"], 27);
    EXPECT_EQ(j["elements"], 29);
    EXPECT_NEAR(j["theoretical_gain_dbd"].get<double>(), 17.006, 0.001);
    EXPECT_NEAR(j["boom_used_wavelengths"].get<double>(), 9.66092, 1e-5);
    EXPECT_NEAR(j["gain_dbi"].get<double>() - j["gain_dbd"].get<double>(), 2.14, 1e-6);
    EXPECT_NEAR(j["gain_dbi"].get<double>(), 19.03, 0.01);
    EXPECT_EQ(j["reflector_length"].get<double>(), 0.476945f);
    EXPECT_EQ(j["driven_length"].get<double>(), 0.47192f);
    EXPECT_EQ(j["s0"].get<double>(), 0.216144f);
    ASSERT_EQ(j["director_lengths"].size(), 27u);
    ASSERT_EQ(j["director_positions"].size(), 27u);
    // Row 1 of the length table: Ld(1) and Ld(10) about 0.456 and 0.430.
    EXPECT_NEAR(j["director_lengths"][0].get<double>(), 0.4560272, 1e-7);
    EXPECT_NEAR(j["director_lengths"][9].get<double>(), 0.4296511, 1e-7);
    EXPECT_NEAR(j["director_positions"][26].get<double>(), j["boom_used_wavelengths"].get<double>(),
                1e-12);
}

TEST(DorvekDesignTest, DirectorCountsOfTheDocumentedDesigns) {
    const struct {
        Args args;
        int directors;
        double used;  // U, wavelengths (independent calculation)
    } cases[] = {
        {{"--boom", "2.2"}, 8, 2.15912},   // the shortest boom: U about 2.16
        {{"--boom", "39"}, 99, 38.66456},  // the longest: 101 elements, U about 38.7
        {{"--gain", "13.9"}, 8, 2.15912},  // 2.13 wavelengths enlarged once
        {{"--gain", "23.7"}, 98, 38.26173},
    };
    for (const auto& c : cases) {
        const auto j = design_json(
            with({"--freq", "50", "--units", "W", "--element-diameter", "0.01"}, c.args));
        EXPECT_EQ(j["directors"], c.directors) << c.args[1];
        EXPECT_NEAR(j["boom_used_wavelengths"].get<double>(), c.used, 1e-5) << c.args[1];
    }
    // The gain mode's theoretical gain is the entry less 2.14.
    EXPECT_NEAR(design_json({"--freq", "50", "--gain", "20", "--element-diameter",
                             "1"})["theoretical_gain_dbd"]
                    .get<double>(),
                17.86, 1e-6);
}

TEST(DorvekDesignTest, LengthsInUnitsAndBoomCorrection) {
    // 819.6459 in at 144 MHz is 10 wavelengths (11802.9 / 144 = 81.96459 in).
    const auto inches = design_json(
        {"--freq", "144", "--boom", "819.6459", "--element-diameter", "0.4098", "--units", "I"});
    EXPECT_EQ(inches["directors"], 27);
    // Elements through an uninsulated boom of 0.02 wavelength: + 0.012 wavelength.
    const auto boom =
        design_json({"--freq", "144", "--boom", "10", "--units", "W", "--element-diameter", "0.005",
                     "--mounting", "uninsulated", "--boom-diameter", "0.02"});
    const auto bare = design_json(
        {"--freq", "144", "--boom", "10", "--units", "W", "--element-diameter", "0.005"});
    EXPECT_NEAR(boom["reflector_length"].get<double>() - bare["reflector_length"].get<double>(),
                0.012, 1e-8);
    EXPECT_NEAR(
        boom["director_lengths"][3].get<double>() - bare["director_lengths"][3].get<double>(),
        0.012, 1e-8);
    EXPECT_EQ(boom["driven_length"], bare["driven_length"]);
}

TEST(DorvekDesignTest, TypedLimitsAreAccepted) {
    const Args base{"--freq", "144", "--units", "W"};
    for (const Args& args : {Args{"--boom", "2.2", "--element-diameter", "0.02"},
                             Args{"--boom", "39", "--element-diameter", "0.001"},
                             Args{"--gain", "13.9", "--element-diameter", "0.02"},
                             Args{"--gain", "23.7", "--element-diameter", "0.001"},
                             Args{"--boom", "5", "--element-diameter", "0.01", "--mounting",
                                  "insulated", "--boom-diameter", "0.075"}}) {
        const CliRun run = run_cli(with(with({"design"}, base), args));
        EXPECT_EQ(run.status, 0) << args[1] << " " << args[3] << ": " << run.err;
    }
    // The inch hint at 144 MHz shows the longest boom as 3197 in (3196.6): typed,
    // it stands for 39 wavelengths.
    const auto j = design_json({"--freq", "144", "--boom", "3197", "--element-diameter", "1.639"});
    EXPECT_EQ(j["directors"], 99);
    // G_d of 39 wavelengths: 3.39 ln 39 + 9.2 = 21.6195 dBd.
    EXPECT_NEAR(j["theoretical_gain_dbd"].get<double>(), 21.6195, 1e-4);
}

TEST(DorvekDesignTest, ValuesOutOfRangeExitOneNamingTheRange) {
    const struct {
        Args args;
        std::string message;
    } cases[] = {
        {{"--freq", "0", "--boom", "5", "--element-diameter", "1"},
         "dorvek: frequency 0 MHz is out of range (above 0 MHz)\n"},
        {{"--freq", "144", "--boom", "39.01", "--units", "W", "--element-diameter", "0.01"},
         "dorvek: boom length 39.01 WL is out of range (2.2-39 WL)\n"},
        {{"--freq", "144", "--boom", "180", "--element-diameter", "1"},
         "dorvek: boom length 180 in. is out of range (181 to 3197 in.)\n"},
        // G_d = 23.71 - 2.14 = 21.57 is above 21.561.
        {{"--freq", "144", "--gain", "23.71", "--element-diameter", "1"},
         "dorvek: gain 23.71 dBi is out of range (13.9 to 23.7 dBi)\n"},
        {{"--freq", "144", "--gain", "20", "--units", "W", "--element-diameter", "0.0201"},
         "dorvek: element diameter 0.0201 WL is out of range (0.001 to 0.02 WL)\n"},
        {{"--freq", "144", "--gain", "20", "--units", "C", "--element-diameter", "4.2"},
         "dorvek: element diameter 4.2 cm is out of range (0.208 to 4.164 cm)\n"},
        {{"--freq", "144", "--gain", "20", "--element-diameter", "1", "--mounting", "insulated",
          "--boom-diameter", "6.2"},
         "dorvek: boom diameter 6.2 in. is out of range (max. = 6.147 in.)\n"},
        {{"--freq", "144", "--gain", "20", "--element-diameter", "1", "--mounting", "uninsulated",
          "--boom-diameter", "0"},
         "dorvek: boom diameter 0 in. is out of range (max. = 6.147 in.)\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = run_cli(with({"design"}, c.args));
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
}

TEST(DorvekDesignTest, BadUsageExitsTwo) {
    const Args ok{"--freq", "144", "--element-diameter", "1"};
    for (const Args& args : {
             with(ok, {}),                                            // neither --boom nor --gain
             with(ok, {"--boom", "300", "--gain", "20"}),             // both
             Args{"--boom", "300", "--element-diameter", "1"},        // no frequency
             Args{"--freq", "144", "--boom", "300"},                  // no element diameter
             with(ok, {"--boom", "300", "--units", "M"}),             // not a DORVEK unit
             with(ok, {"--boom", "300", "--mounting", "glued"}),      // not a mounting
             with(ok, {"--boom", "3OO"}),                             // not a number
             with(ok, {"--boom", "inf"}),                             // not a decimal number
             with(ok, {"--boom", "300", "--mounting", "insulated"}),  // no boom diameter
             with(ok, {"--boom", "300", "--boom-diameter", "1"}),     // boomless: no boom
         }) {
        const CliRun run = run_cli(with({"design"}, args));
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(DorvekDesignTest, SaveRefusedUnlessBoomlessInInchesOrCentimetres) {
    yagi::test::TempDir dir;
    const std::string out = (dir.path() / "X.INP").string();
    for (const Args& args : {Args{"--units", "W", "--boom", "5", "--element-diameter", ".01"},
                             Args{"--boom", "300", "--element-diameter", "1", "--mounting",
                                  "insulated", "--boom-diameter", "1"}}) {
        const CliRun run = run_cli(with({"design", "--freq", "144", "-o", out}, args));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  "dorvek: -o: only a boomless design in inches or centimetres can be saved as a "
                  "design file\n");
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(dir.exists("X.INP"));
    }
}

TEST(DorvekDesignTest, AFailedWriteExitsOne) {
    yagi::test::TempDir dir;
    const std::string out = (dir.path() / "NO" / "X.INP").string();
    const CliRun run = run_cli({"design", "--freq", "144", "--boom", "300", "--element-diameter",
                                "1", "-o", out, "--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("dorvek: run-time error ", 0), 0u) << run.err;
    EXPECT_EQ(lines(run.err), 1) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(DorvekDesignTest, SavedDesignReadsBackThroughTheSharedReader) {
    yagi::test::TempDir dir;
    const auto out = dir.path() / "TWOM.INP";
    ::setenv("SOURCE_DATE_EPOCH", "1622851200", 1);  // 2021-06-05 UTC
    const CliRun run = run_cli({"design", "--freq", "144", "--boom", "819.6459",
                                "--element-diameter", "0.4098", "-o", out.string()});
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");  // 29 elements: ARGELON takes them all
    EXPECT_NE(run.out.find("TOTAL NUMBER OF ELEMENTS =  29"), std::string::npos);
    const std::string bytes = yagi::test::read_file(out);
    EXPECT_EQ(bytes.substr(bytes.size() - 21), "ARGELON\r\n06-05-2021\r\n");
    const yagi::DesignRecord r = yagi::read_design(out, yagi::kArgelonLimits, yagi::DesignRecord{});
    ASSERT_EQ(r.n, 29);
    EXPECT_EQ(r.units_code, "I");
    // Reflector 0.476945 wavelength = 39.09260 in; the last director at
    // U = 9.66092 wavelengths = 791.853 in; the diameter as typed.
    EXPECT_NEAR(yagi::value(r.element(1).length), 39.0926, 1e-5);
    EXPECT_NEAR(yagi::value(r.element(29).position), 791.853, 1e-3);
    EXPECT_EQ(r.element(17).diameter, "0.40980");
}

TEST(DorvekDesignTest, LongDesignSavedWithANoticeOnStderr) {
    yagi::test::TempDir dir;
    const auto out = dir.path() / "LONG.INP";
    // 902.14 cm at 1296 MHz is 38.999 wavelengths (29979.3 / 1296 = 23.132 cm).
    const CliRun run = run_cli({"design", "--freq", "1296", "--units", "C", "--boom", "902.14",
                                "--element-diameter", "0.3", "-o", out.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "dorvek: The design has 101 elements; ARGELON analyses at most 44.\n");
    const std::string bytes = yagi::test::read_file(out);
    EXPECT_EQ(bytes.substr(0, 9), " 101\r\nC\r\n");
    EXPECT_EQ(lines(bytes), 3 * 101 + 4);
}

TEST(DorvekDesignTest, PrintWritesThePrintOutBytes) {
    yagi::test::TempDir dir;
    const auto out = dir.path() / "DESIGN.TXT";
    const CliRun run = run_cli({"design", "--freq", "432", "--gain", "18", "--units", "C",
                                "--element-diameter", "0.6", "--print", out.string(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string bytes = yagi::test::read_file(out);
    const std::string stars(80, '*');
    EXPECT_EQ(bytes.substr(0, 84), "\r\n" + stars + "\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 82), "\r\n" + stars);
    EXPECT_NE(bytes.find("DORVEK ANTENNA DESIGN\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("CENTER FREQUENCY  =  432  MHz\r\n"), std::string::npos);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
              std::count(bytes.begin(), bytes.end(), '\r'));
}

TEST(DorvekDesignTest, HelpVersionAndTheScreenProgram) {
    const CliRun help = run_cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("design"), std::string::npos);
    const CliRun design_help = run_cli({"design", "--help"});
    EXPECT_EQ(design_help.status, 0);
    EXPECT_NE(design_help.out.find("--element-diameter"), std::string::npos);
    const CliRun version = run_cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "dorvek 1.0.0\n");
    EXPECT_EQ(run_cli({}).status, 99);
    EXPECT_EQ(run_cli({"--frobnicate"}).status, 2);
}

TEST(DorvekDesignTest, TheScreenProgramTakesMonoAndNoFile) {
    bool mono = false;
    auto run_screen = [&mono](std::vector<std::string> args) {
        std::vector<std::string> words{"dorvek"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) {
            argv.push_back(w.data());
        }
        std::ostringstream err;
        std::streambuf* old_err = std::cerr.rdbuf(err.rdbuf());
        const int status = run_command_line(static_cast<int>(argv.size()), argv.data(),
                                            [&mono](const InteractiveOptions& o) {
                                                mono = o.mono;
                                                return 99;
                                            });
        std::cerr.rdbuf(old_err);
        return status;
    };
    EXPECT_EQ(run_screen({"--mono"}), 99);
    EXPECT_TRUE(mono);
    EXPECT_EQ(run_screen({}), 99);
    EXPECT_FALSE(mono);
    // A design cannot be loaded into DORVEK.
    EXPECT_EQ(run_screen({"BEAM.INP"}), 2);
}

}  // namespace
}  // namespace dorvek::testing

namespace dorvek::testing {
namespace {

TEST(DorvekOutputPaths, PrintOutNeverReplacesTheDesignAndNamesMustBeGiven) {
    yagi::test::TempDir dir;
    const std::string inp = (dir.path() / "LONG.INP").string();
    const Args base{"design", "--freq", "144", "--boom", "1000", "--units", "C", "--element-diameter",
                    "1"};
    CliRun run = run_cli(with(base, {"-o", inp, "--print", inp}));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("would replace the design file"), std::string::npos) << run.err;
    EXPECT_FALSE(dir.exists("LONG.INP"));
    EXPECT_EQ(run_cli(with(base, {"-o", ""})).status, 2);
    EXPECT_EQ(run_cli(with(base, {"--print", ""})).status, 2);
}

}  // namespace
}  // namespace dorvek::testing
