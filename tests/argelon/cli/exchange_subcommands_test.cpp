#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

std::string example(const char* name) {
    return std::string(YAGI_EXAMPLES) + "/" + name;
}

yagi::DesignRecord read_inp(const std::string& path) {
    return yagi::read_design(path, yagi::kArgelonLimits, yagi::DesignRecord{});
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) {
        cells.push_back(cell);
    }
    if (!line.empty() && line.back() == ',') {
        cells.emplace_back();
    }
    return cells;
}

TEST(ExchangeHelpTest, ListsImportAndExport) {
    const CliRun run = run_cli({"--help"});
    EXPECT_NE(run.out.find("  import "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  export "), std::string::npos) << run.out;
}

TEST(ImportCommandTest, WritesTheDesignAndPrintsItAsJson) {
    const yagi::test::TempDir dir;
    const std::string out = (dir.path() / "YAGI3.INP").string();
    const CliRun run =
        run_cli({"import", fixture("YAGI3-20M.nec"), "--units", "E", "-o", out, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const yagi::DesignRecord d = read_inp(out);
    EXPECT_EQ(d.units_code, "E");
    ASSERT_EQ(d.n, 3);
    // 10.24 m at 2.6 m, 25 mm: 33.59580 ft at 8.53018 ft, 0.98425 in (/ 0.3048, / 2.54).
    EXPECT_NEAR(yagi::value(d.element(2).length), 33.59580, 1E-5);
    EXPECT_NEAR(yagi::value(d.element(2).position), 8.53018, 1E-5);
    EXPECT_NEAR(yagi::value(d.element(2).diameter), 0.98425, 1E-5);
    const json j = json::parse(run.out);
    EXPECT_EQ(j["title"], "Three elements for 20 m: element halves, mirrored by GX");
    EXPECT_DOUBLE_EQ(j["frequency"].get<double>(), 14.1);  // FR 14.0 + 0.1 x 3, the middle
    EXPECT_EQ(j["units"], "E");
    ASSERT_EQ(j["elements"].size(), 3U);
    EXPECT_EQ(j["elements"][2]["name"], "Director # 1");
    EXPECT_NEAR(j["elements"][2]["length"].get<double>(), 31.62730, 1E-5);  // 9.64 / 0.3048
    EXPECT_EQ(j["dropped"].size(), 3U);  // LD 5, the FR sweep, RP
}

TEST(ImportCommandTest, UsesMetresByDefaultAndNotesWhatItDroppedOnStandardError) {
    const yagi::test::TempDir dir;
    const std::string out = (dir.path() / "YAGI3.INP").string();
    const CliRun run = run_cli({"import", fixture("YAGI3-20M.nec"), "-o", out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("argelon: dropped: line 12: RP card"), std::string::npos) << run.err;
    EXPECT_EQ(read_inp(out).units_code, "M");
}

struct RefusedImport {
    const char* what;
    const char* name;
    const char* text;
    std::vector<std::string> extra;
    int status;
    const char* message;
};

class ImportCommandRefusesTest : public ::testing::TestWithParam<RefusedImport> {};

TEST_P(ImportCommandRefusesTest, WithItsStatusAndMessageAndNoFile) {
    const RefusedImport& c = GetParam();
    const yagi::test::TempDir dir(yagi::test::TempDir::Enter::Yes);
    if (*c.text != '\0') {
        dir.write(c.name, c.text);
    }
    std::vector<std::string> args{"import", c.name, "-o", "OUT.INP"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliRun run = run_cli(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(dir.exists("OUT.INP"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportCommandRefusesTest,
    ::testing::Values(
        RefusedImport{"a bent element",
                      "BENT.nec",
                      "GW 1 11 0 -5.4 0 0 5.4 0 0.0125\n"
                      "GW 2 5 2.6 -5 0 2.6 0 0 0.0125\nGW 3 5 2.6 0 0 3 5 0 0.0125\n"
                      "GE 0\nEX 0 2 3 0 1 0\nEN\n",
                      {},
                      1,
                      "argelon: BENT.nec: a bent or V element: tag 2 (line 2) and tag 3 (line 3)"},
        RefusedImport{"no source",
                      "FREE.maa",
                      "t\n*\n14.2\n*** Wires ***\n2\n0, -5.4, 0, 0, 5.4, 0, 0.0125, -1\n"
                      "2.6, -5.12, 0, 2.6, 5.12, 0, 0.0125, -1\n*** Source ***\n0, 1\n",
                      {},
                      1,
                      "argelon: FREE.maa: the file has no source"},
        RefusedImport{"a missing file", "NONE.nec", "", {}, 1, "cannot read NONE.nec"},
        RefusedImport{"unknown units", "NONE.nec", "", {"--units", "X"}, 2, "--units"}));

// Export then import gives the design back to the file format's precision.
TEST(ExchangeCommandTest, ExportThenImportRoundTrips) {
    const yagi::test::TempDir dir;
    const std::string designs[] = {example("3EL20M.INP"), example("10EL2M.INP"),
                                   fixture("2ELDIR.INP")};
    for (const std::string& path : designs) {
        const yagi::DesignRecord d = read_inp(path);
        for (const char* format : {"nec", "maa"}) {
            SCOPED_TRACE(path + " as " + format);
            const std::string file = (dir.path() / (std::string("X.") + format)).string();
            const std::string back = (dir.path() / "BACK.INP").string();
            ASSERT_EQ(
                run_cli({"export", path, "--format", format, "--freq", "14.2", "-o", file}).status,
                0);
            const CliRun run = run_cli({"import", file, "--units", d.units_code, "-o", back});
            ASSERT_EQ(run.status, 0) << run.err;
            const yagi::DesignRecord r = read_inp(back);
            ASSERT_EQ(r.n, d.n);
            for (int k = 1; k <= d.n; ++k) {
                for (const auto c :
                     {yagi::Column::Length, yagi::Column::Position, yagi::Column::Diameter}) {
                    EXPECT_NEAR(yagi::value(r.text(k, c)), yagi::value(d.text(k, c)), 1E-5)
                        << "element " << k;
                }
            }
        }
    }
}

TEST(ExchangeCommandTest, ExportWithoutOutputPrintsTheFile) {
    const CliRun run =
        run_cli({"export", example("3EL20M.INP"), "--format", "maa", "--freq", "14.2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_GE(lines.size(), 8U);
    EXPECT_EQ(lines[0], "3EL20M");
    EXPECT_EQ(lines[2], "14.2");
    EXPECT_EQ(lines[3], "*** Wires ***");
    // The driven element, 33.5 ft = 10.2108 m at 8.5 ft = 2.5908 m, 0.875 in tube:
    // radius 0.0111125 m; 21 segments (as the deck at 14.2 MHz: 21 x 10.2108 / 10.556 = 20.3).
    EXPECT_EQ(lines[6], "2.5908, -5.1054, 0.0, 2.5908, 5.1054, 0.0, 0.0111125, 21");
    EXPECT_EQ(lines[10], "w2c, 0.0, 1.0");
}

class ExchangeNec2cTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!nec2c_available()) {
            GTEST_SKIP() << "nec2c is not installed";
        }
    }
};

NecStep nec_step(const std::string& deck) {
    const NecOutput out = parse_nec_output(run_nec(deck));
    EXPECT_EQ(out.steps.size(), 1U);
    return out.steps.at(0);
}

TEST_F(ExchangeNec2cTest, ExportedDecksGiveTheCrossChecksImpedance) {
    const yagi::test::TempDir dir;
    const std::string deck = (dir.path() / "X.nec").string();
    const std::string maa = (dir.path() / "X.maa").string();
    const std::string back = (dir.path() / "BACK.INP").string();
    const std::string path = example("3EL20M.INP");
    yagi::DesignRecord d = read_inp(path);
    d.file_name = "3EL20M.INP";
    const NecStep cross = nec_step(nec_deck(d, NecSweep{14.2, 0.0, 1, 21}));
    ASSERT_EQ(run_cli({"export", path, "--format", "nec", "--freq", "14.2", "-o", deck}).status, 0);
    const NecStep exported = nec_step(yagi::test::read_file(deck));
    EXPECT_DOUBLE_EQ(exported.r, cross.r);
    EXPECT_DOUBLE_EQ(exported.x, cross.x);
    // Through an MMANA file and back: the same wires to 7 digits, the same impedance.
    ASSERT_EQ(run_cli({"export", path, "--format", "maa", "--freq", "14.2", "-o", maa}).status, 0);
    ASSERT_EQ(run_cli({"import", maa, "--units", "E", "-o", back}).status, 0);
    const NecStep again = nec_step(nec_deck(read_inp(back), NecSweep{14.2, 0.0, 1, 21}));
    EXPECT_NEAR(again.r, cross.r, 1E-3 * std::fabs(cross.r));
    EXPECT_NEAR(again.x, cross.x, 1E-3 * std::fabs(cross.r));
}

// ---- the sweep for VNA programs and spreadsheets

struct Touchstone {
    std::vector<std::string> option;  // the words of the "#" line
    std::vector<std::array<double, 3>> rows;
};

// A small reader of 1-port Touchstone files: "!" comments, one "#" line, rows.
Touchstone read_touchstone(const std::string& text) {
    Touchstone t;
    for (const std::string& line : lines_of(text)) {
        std::istringstream words(line);
        if (line.empty() || line[0] == '!') {
            continue;
        }
        if (line[0] == '#') {
            std::string w;
            while (words >> w) {
                t.option.push_back(w);
            }
            continue;
        }
        std::array<double, 3> row{};
        words >> row[0] >> row[1] >> row[2];
        EXPECT_TRUE(words) << line;
        t.rows.push_back(row);
    }
    return t;
}

const std::vector<std::string> kSweep{
    example("3EL20M.INP"), "--start", "14", "--step", "0.05", "--steps", "8"};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SweepExportTest, TheTouchstoneFileGivesBackTheFeedImpedance) {
    const yagi::test::TempDir dir;
    const std::string s1p = (dir.path() / "X.s1p").string();
    for (const double z0 : {50.0, 75.0}) {
        std::vector<std::string> extra{"--json", "--s1p", s1p};
        if (z0 != 50.0) {
            extra.insert(extra.end(), {"--z0", "75"});
        }
        const CliRun run = run_cli(with(with({"sweep"}, kSweep), extra));
        ASSERT_EQ(run.status, 0) << run.err;
        const json steps = json::parse(run.out)["steps"];
        const Touchstone t = read_touchstone(yagi::test::read_file(s1p));
        const std::vector<std::string> option{"#", "MHZ", "S", "RI", "R", z0 == 50 ? "50" : "75"};
        EXPECT_EQ(t.option, option);
        ASSERT_EQ(t.rows.size(), steps.size());
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            // Z = Z0 (1 + S) / (1 - S).
            const std::complex<double> s{t.rows[i][1], t.rows[i][2]};
            const std::complex<double> z = z0 * (1.0 + s) / (1.0 - s);
            const double r = steps[i]["r"], x = steps[i]["x"];
            EXPECT_DOUBLE_EQ(t.rows[i][0], steps[i]["frequency"].get<double>());
            EXPECT_NEAR(z.real(), r, 5E-5 * std::fabs(r)) << "step " << i + 1;  // 4 digits
            EXPECT_NEAR(z.imag(), x, 5E-5 * std::fabs(x)) << "step " << i + 1;
        }
    }
}

TEST(SweepExportTest, CsvHasAHeaderAndOneRowPerStep) {
    const CliRun csv = run_cli(with(with({"sweep"}, kSweep), {"--csv"}));
    const CliRun js = run_cli(with(with({"sweep"}, kSweep), {"--json"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = lines_of(csv.out);
    const json steps = json::parse(js.out)["steps"];
    ASSERT_EQ(lines.size(), 9U);  // the header and 8 steps
    EXPECT_EQ(lines[0], "frequency,gain_dbi,fb_db,r,x,vswr");
    const char* keys[] = {"frequency", "gain_dbi", "fb_db", "r", "x", "vswr"};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = cells_of(lines[i]);
        ASSERT_EQ(cells.size(), 6U) << lines[i];
        for (std::size_t c = 0; c < 6; ++c) {
            const double want = steps[i - 1][keys[c]];
            EXPECT_NEAR(std::stod(cells[c]), want, 1E-7 * std::fabs(want)) << lines[i];
        }
    }
    // One step has no VSWR: the column stays empty.
    const CliRun one =
        run_cli({"sweep", example("3EL20M.INP"), "--start", "14.2", "--step", "0", "--csv"});
    ASSERT_EQ(lines_of(one.out).size(), 2U);
    EXPECT_EQ(cells_of(lines_of(one.out)[1]).back(), "");
}

TEST(SweepExportTest, OptionsThatDoNotGoTogetherAreBadUsage) {
    EXPECT_EQ(run_cli(with(with({"sweep"}, kSweep), {"--csv", "--json"})).status, 2);
    EXPECT_EQ(run_cli(with(with({"sweep"}, kSweep), {"--z0", "75"})).status, 2);
    EXPECT_EQ(run_cli(with(with({"sweep"}, kSweep), {"--s1p", "X.s1p", "--z0", "0"})).status, 2);
}

TEST(PatternExportTest, CsvListsTheGridByAngle) {
    const std::string file = example("3EL20M.INP");
    const struct {
        const char* plane;
        const char* header;
        std::size_t rows;
    } cases[] = {{"e", "azimuth,gain_dbi", 181},
                 {"h", "elevation,gain_dbi", 181},
                 {"3d", "elevation,azimuth,gain_dbi", 181 * 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plane);
        const CliRun csv =
            run_cli({"pattern", file, "--freq", "14.2", "--plane", c.plane, "--csv"});
        const CliRun js =
            run_cli({"pattern", file, "--freq", "14.2", "--plane", c.plane, "--json"});
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::vector<std::string> lines = lines_of(csv.out);
        ASSERT_EQ(lines.size(), c.rows + 1);
        EXPECT_EQ(lines[0], c.header);
        // Straight ahead: the first computed sample, and its mirror 180 degrees round
        // with the sample's F/B taken off.
        const json first = json::parse(js.out)["samples"][0];
        const std::vector<std::string> ahead = cells_of(lines[1]);
        EXPECT_NEAR(std::stod(ahead.back()), first["gain_dbi"].get<double>(), 1E-6);
        const std::size_t back = std::string(c.plane) == "3d" ? 1 + 180 * 10 : 181;
        EXPECT_NEAR(std::stod(cells_of(lines[back]).back()),
                    first["gain_dbi"].get<double>() - first["fb_db"].get<double>(), 1E-6);
    }
}

}  // namespace
}  // namespace argelon::testing
