#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "common/core/number_text.h"
#include "skeldo/core/yo_file.h"
#include "tests/skeldo/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace skeldo {
namespace {

using nlohmann::json;
using test::run_cli;

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l + "\r\n";
    }
    return out;
}

// 36, 33 and 31 ft elements of 0.875 in at 0, 8 and 16 ft: 14.2 MHz is guessed.
const std::string kThreeElement =
    crlf({" 3", "E", "   36.00000", "   33.00000", "   31.00000", "    0.00000", "    8.00000",
          "   16.00000", "    0.87500", "    0.87500", "    0.87500", "ARGELON 3.0", "01-02-2020"});

class TaperCommandTest : public ::testing::Test {
  protected:
    yagi::test::TempDir dir_;
    std::string input_ = dir_.write("3EL20M.INP", kThreeElement).string();
    std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

    test::CliRun taper(std::vector<std::string> extra) const {
        std::vector<std::string> args = {"taper", input_};
        args.insert(args.end(), extra.begin(), extra.end());
        return run_cli(args);
    }
};

TEST_F(TaperCommandTest, EveryElementGetsTheScheduleAndItsOwnTip) {
    const auto run = taper({"--sections", "2:1.25,4:1,:0.875", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json out = json::parse(run.out);
    EXPECT_EQ(out["frequency"], 14.2);
    EXPECT_FALSE(out.contains("plate_diameter"));
    ASSERT_EQ(out["elements"].size(), 3u);
    const char* names[] = {"Reflector", "Driver", "Director"};
    double previous_tip = 1e9;
    for (std::size_t j = 0; j < 3; ++j) {
        const json& e = out["elements"][j];
        SCOPED_TRACE(names[j]);
        EXPECT_EQ(e["name"], names[j]);
        // The target is the element's own length as a half-length in metres.
        const double feet[] = {36, 33, 31};
        EXPECT_NEAR(e["target_half_length_m"].get<double>(), feet[j] * 0.1524, 1e-6);
        const double tip = e["tip_length_m"].get<double>();
        EXPECT_NEAR(e["tip_length"].get<double>(), tip / 0.3048, 1e-6);
        EXPECT_LT(tip, previous_tip);
        previous_tip = tip;
        EXPECT_GT(e["evaluations"].get<int>(), 2);
        ASSERT_EQ(e["sections"].size(), 3u);
        EXPECT_EQ(e["sections"][0]["length"], 2.0);
        EXPECT_EQ(e["sections"][1]["diameter"], 1.0);
        EXPECT_NEAR(e["sections"][2]["length"].get<double>(), e["tip_length"].get<double>(), 1e-12);
        // The tapered element is physically longer than the cylindrical one.
        const double physical = e["physical_half_length_m"].get<double>();
        EXPECT_NEAR(physical, 6 * 0.3048 + tip, 1e-6);
        EXPECT_GT(physical, e["target_half_length_m"].get<double>());
        EXPECT_NEAR(yagi::value(e["total_length_text"].get<std::string>()), physical * 6.561679,
                    1e-5);
    }
}

TEST_F(TaperCommandTest, APlateSectionTakesTheEquivalentDiameter) {
    // 4 x 0.25 in plate on a 1.25 in tube: W2PV about 2.74 in, W6QHS about
    // 2.82 in (digits by independent calculation).
    struct Case {
        const char* algorithm;
        double diameter;
    };
    for (const Case& c : {Case{"w2pv", 2.7353863473691535}, Case{"w6qhs", 2.8197997274128594}}) {
        const auto run = taper({"--mount", "plate", "--plate", "0.25,4,1.25", "--plate-algorithm",
                                c.algorithm, "--sections", "0.05:,2:1.25,:0.875", "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const json out = json::parse(run.out);
        EXPECT_NEAR(out["plate_diameter"].get<double>(), c.diameter, 1e-12) << c.algorithm;
        const json& sections = out["elements"][0]["sections"];
        ASSERT_EQ(sections.size(), 3u);
        EXPECT_NEAR(sections[0]["diameter"].get<double>(), c.diameter, 1e-6);
        EXPECT_EQ(sections[0]["length"], 0.05);
    }
    // A plate too small to be offered needs its diameter typed.
    EXPECT_EQ(taper({"--mount", "plate", "--plate", "0.01,0.1,0.1", "--plate-algorithm", "w6qhs",
                     "--sections", "0.05:,2:1.25,:0.875"})
                  .status,
              2);
    EXPECT_EQ(taper({"--mount", "plate", "--plate", "0.01,0.1,0.1", "--plate-algorithm", "w6qhs",
                     "--sections", "0.05:0.3,2:1.25,:0.875"})
                  .status,
              0);
}

TEST_F(TaperCommandTest, ThroughTheBoomTheReportCountsTheBoom) {
    const auto run = taper({"--mount", "through", "--boom", "2", "--sections", "2:1.25,:0.875",
                            "--json", "--report", path("OUT.TAP")});
    ASSERT_EQ(run.status, 0) << run.err;
    const json e = json::parse(run.out)["elements"][0];
    // The boom diameter in feet is added to the physical length.
    EXPECT_NEAR(yagi::value(e["total_length_text"].get<std::string>()),
                e["physical_half_length_m"].get<double>() * 6.561679 + 2.0 / 12.0, 1e-5);
    const std::string report = dir_.read("OUT.TAP");
    EXPECT_EQ(report.rfind(std::string(79, '-') + "\r\nFREQUENCY =  14.200 MHZ\r\nREFLECTOR", 0),
              0u)
        << report;
    EXPECT_NE(report.find("TOTAL TAPERED ELEMENT LENGTH    = "), std::string::npos);
    EXPECT_NE(report.find("\r\n (INCLUDES BOOM EFFECT)\r\n"), std::string::npos);
}

TEST_F(TaperCommandTest, SavedAsYoTheFileReadsBackInInches) {
    auto run = taper({"--sections", "2:1.25,:0.875", "--json", "-o", path("OUT.YAG")});
    ASSERT_EQ(run.status, 0) << run.err;
    const json out = json::parse(run.out);
    const std::string text = dir_.read("OUT.YAG");
    EXPECT_EQ(text.substr(0, text.find("\r\n             1.250")),
              "3EL20M\r\n 14.2 mHz\r\n 3 elements, inches");
    const SkeldoDesign back = read_yo_file(path("OUT.YAG"));
    EXPECT_EQ(back.table.units_code, 'I');
    EXPECT_EQ(back.table.frequency, 14.2);
    for (int j = 1; j <= 3; ++j) {
        const TaperElement& e = back.table.element(j);
        ASSERT_EQ(e.section_count, 2);
        // 2 ft = 24 in; the tip cut to 0.001 in.
        EXPECT_NEAR(e.section(1).length, 24 * 0.0254, 1e-6);
        const auto jj = static_cast<std::size_t>(j - 1);
        EXPECT_NEAR(e.section(2).length, out["elements"][jj]["tip_length_m"].get<double>(),
                    0.001 * 0.0254);
    }
    EXPECT_EQ(back.table.element(3).position_text, "192.000");

    run = taper({"--sections", "2:1.25,:0.875", "-o", path("T.YAG"), "--title", "My Yagi"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir_.read("T.YAG").rfind("My Yagi\r\n 14.2 mHz\r\n", 0), 0u);
}

TEST_F(TaperCommandTest, FailuresInTheProgramsOwnWords) {
    // 20 ft inner sections leave no room in an 18 ft half reflector.
    auto run = taper({"--sections", "20:1.25,:0.875"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "skeldo: Reflector: Inner sections too long: no room for the tip\n");

    std::string big = kThreeElement;
    big.replace(0, 2, "17");
    run = run_cli({"taper", dir_.write("BIG.INP", big).string(), "--sections", "2:1,:1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "skeldo: Exceeds 16 elements\n");

    // A file that cannot be written: the system's error, nothing reported done.
    run = taper({"--sections", "2:1.25,:0.875", "-o", path("NO/SUCH/DIR/X.YAG")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("skeldo: run-time error ", 0), 0u) << run.err;

    std::string zero = kThreeElement;
    zero.replace(zero.rfind("    0.87500"), 11, "    0.00000");
    run = run_cli({"taper", dir_.write("ZERO.INP", zero).string(), "--sections", "2:1,:1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "skeldo: Error in data... Check INP file\n");
}

TEST_F(TaperCommandTest, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--sections", "2:1.25,3:0.875"},  // the tip's length is the search's
        {"--sections", "2:1.25,:0"},
        {"--sections", ":0.875", "--boom", "2"},
        {"--sections", ":0.875", "--plate", "0.25,4,1.25"},
        {"--sections", ":0.875", "--mount", "through"},
        {"--sections", "1:1,:0.875", "--mount", "plate"},
        {"--sections", ":0.875", "--mount", "plate", "--plate", "0.25,4,1.25"},  // no tube
        {"--sections", "1:1,:0.875", "--mount", "plate", "--plate", "0,4,1.25"},
        {"--sections", ":0.875", "--title", "T"},  // --title without -o
        {"--sections", ":0.875", "-o", "X.YAG", "--title", "50 MHz beam"},
        {"--sections", ":0.875", "-o", "X.YAG", "--title", std::string(51, 'A')},
        {"--sections", ":0.875", "--freq", "0"},
    };
    for (const auto& extra : cases) {
        const auto run = taper(extra);
        EXPECT_EQ(run.status, 2) << extra.back() << ": " << run.err;
    }
    // A reflector in no band: the frequency must be given.
    const std::string low =
        dir_.write("LOW.INP", crlf({" 1", "M", "40", "0", "2.2225", "ARGELON 3.0", "01-02-2020"}))
            .string();
    EXPECT_EQ(run_cli({"taper", low, "--sections", ":2.2225"}).status, 2);
    EXPECT_EQ(run_cli({"taper", low, "--sections", ":2.2225", "--freq", "3.7"}).status, 0);
}

}  // namespace
}  // namespace skeldo
