#include <gtest/gtest.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>

#include "common/core/number_text.h"
#include "tests/skeldo/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace skeldo {
namespace {

using nlohmann::json;
using test::run_cli;

// Element 1 is one section of 1 in tube (rescaled), element 2 two sections.
const std::string kYo =
    "T\r\n14.1 MHz\r\n2 elements, inches\r\n"
    "         1.000     0.875\r\n"
    "   3.500   100.000\r\n"
    "  51.500    24.000    76.000\r\n";

class ConvertCommandTest : public ::testing::Test {
  protected:
    yagi::test::TempDir dir_;
    std::string file(const std::string& name, const std::string& text) {
        return dir_.write(name, text).string();
    }
};

TEST_F(ConvertCommandTest, ConvertsEveryElementAndSavesReportAndDesign) {
    const std::string yag = file("BEAM.YAG", kYo);
    const std::string inp = (dir_.path() / "BEAM.INP").string();
    const std::string tap = (dir_.path() / "BEAM.TAP").string();
    ::setenv("SOURCE_DATE_EPOCH", "86400", 1);
    const auto run =
        run_cli({"convert", yag, "--algorithm", "original", "--json", "-o", inp, "--report", tap});
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(run.status, 0) << run.err;
    const json out = json::parse(run.out);
    // 14.1 MHz in the file is snapped to 14.2.
    EXPECT_EQ(out["frequency"], 14.2);
    ASSERT_EQ(out["elements"].size(), 2u);
    EXPECT_EQ(out["elements"][0]["name"], "Reflector");
    EXPECT_EQ(out["elements"][1]["name"], "Driver");
    // Positions counted from element 1; the default reference 0.875 in.
    EXPECT_EQ(out["elements"][0]["position"], " 0");
    EXPECT_EQ(out["elements"][1]["position"], " 48");
    EXPECT_NEAR(yagi::value(out["elements"][1]["diameter"].get<std::string>()), 0.875, 1e-7);
    // A 1 in, 200 in element is about 1% longer at 0.875 in: 202.0749 in by an
    // independent evaluation of the rescaling rule.
    const double length = yagi::value(out["elements"][0]["length"].get<std::string>());
    EXPECT_NEAR(length, 202.07490609709083, 1e-9);

    const std::string design = dir_.read("BEAM.INP");
    EXPECT_EQ(design.substr(0, 8), " 2\r\nI\r\n ");
    EXPECT_NE(design.find("\r\nARGELON FROM YO\r\n01-02-1970\r\n"), std::string::npos) << design;
    const std::string report = dir_.read("BEAM.TAP");
    EXPECT_EQ(report.find("TOTAL TAPERED"), std::string::npos);
    EXPECT_NE(report.find("FREQUENCY =  14.200 MHZ\r\n"), std::string::npos);
}

TEST_F(ConvertCommandTest, TheTableAsTheScreenShowsIt) {
    const auto run = run_cli({"convert", file("BEAM.YAG", kYo), "--algorithm", "modified",
                              "--reference", "1", "--freq", "14.0"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "Cylindrical Equivalent Elements: (Modified W2PV Method)");
    // A one-section element of the reference diameter keeps its length (to
    // about one part in ten million): 2 x 100 in.
    const std::size_t row = run.out.find("\nReflector ");
    ASSERT_NE(row, std::string::npos) << run.out;
    EXPECT_NEAR(yagi::value(run.out.substr(row + 20, 10)), 200.0, 200.0 * 2e-7) << run.out;
}

TEST_F(ConvertCommandTest, FailuresInTheProgramsOwnWords) {
    std::string zero = kYo;
    zero.replace(zero.find("0.875"), 5, "0.000");  // no diameter for section 2
    auto run = run_cli({"convert", file("ZERO.YAG", zero), "--algorithm", "original"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "skeldo: Error in data... Check YAG file\n");

    std::string big = kYo;
    big.replace(big.find("2 elements"), 10, "17 elements");
    run = run_cli({"convert", file("BIG.YAG", big), "--algorithm", "original"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "skeldo: Exceeds 16 elements\n");

    run = run_cli({"convert", (dir_.path() / "NONE.YAG").string(), "--algorithm", "original"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("skeldo: Loading error: ", 0), 0u) << run.err;
}

TEST_F(ConvertCommandTest, AFileWithoutAUsableFrequencyNeedsFreq) {
    std::string low = kYo;
    low.replace(low.find("14.1 MHz"), 8, "0.3 MHz");
    const std::string path = file("LOW.YAG", low);
    EXPECT_EQ(run_cli({"convert", path, "--algorithm", "original"}).status, 2);
    EXPECT_EQ(run_cli({"convert", path, "--algorithm", "original", "--freq", "14.2"}).status, 0);
    EXPECT_EQ(run_cli({"convert", path, "--algorithm", "original", "--freq", "-1"}).status, 2);
    EXPECT_EQ(run_cli({"convert", path}).status, 2);  // --algorithm is required
}

}  // namespace
}  // namespace skeldo

namespace skeldo {
namespace {

// Files written in another form never replace the design read; an empty name
// is bad usage.
TEST(SkeldoOutputPaths, TheDesignReadIsNotWrittenOverAndNamesMustBeGiven) {
    yagi::test::TempDir dir;
    const std::string yag = dir.write("BEAM.YAG", kYo).string();
    for (const char* option : {"-o", "--report"}) {
        const auto run = run_cli({"convert", yag, "--algorithm", "original", option, yag});
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_NE(run.err.find("is the design file read"), std::string::npos) << run.err;
        EXPECT_EQ(dir.read("BEAM.YAG"), kYo) << option;
        EXPECT_EQ(run_cli({"convert", yag, "--algorithm", "original", option, ""}).status, 2)
            << option;
    }
}

}  // namespace
}  // namespace skeldo
