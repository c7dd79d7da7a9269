// Degenerate frequencies, lengths and diameters through DORVEK's batch design:
// each ends with status 0 and only finite numbers in what it prints and saves,
// or with status 1 (refused input, failed computation) or 2 (bad usage) and one
// line on stderr, leaving no output file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/dorvek/cli/cli_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/degenerate_output.h"
#include "tests/support/temp_dir.h"

namespace dorvek {
namespace {

struct Case {
    const char* name;
    const char* args;  // OUT and PRINT stand for the design file and the print-out
    int status;

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class DegenerateDesigns : public ::testing::TestWithParam<Case> {
  protected:
    yagi::test::TempDir dir_;
};

TEST_P(DegenerateDesigns, EndAsTheyShould) {
    const Case& c = GetParam();
    const testing::CliRun run = testing::run_cli(yagi::test::command_words(
        std::string("design ") + c.args, {{"OUT", (dir_.path() / "OUT.INP").string()},
                                          {"PRINT", (dir_.path() / "PRINT.TXT").string()}}));
    EXPECT_EQ(run.status, c.status) << run.err;
    yagi::test::expect_no_bad_numbers(run.out, "stdout");
    if (run.status == 0) {
        // stderr may carry a note (a design longer than ARGELON analyses).
        if (dir_.exists("OUT.INP")) {
            yagi::test::expect_no_bad_numbers(dir_.read("OUT.INP"), "OUT.INP",
                                              yagi::test::ReadBack::Yes);
        }
        if (dir_.exists("PRINT.TXT")) {
            yagi::test::expect_no_bad_numbers(dir_.read("PRINT.TXT"), "PRINT.TXT");
        }
        return;
    }
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.rfind("dorvek: ", 0), 0U) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(dir_.exists("OUT.INP"));
}

INSTANTIATE_TEST_SUITE_P(
    Dorvek, DegenerateDesigns,
    ::testing::Values(
        Case{"Normal", "--freq 144 --boom 300 --element-diameter .25 -o OUT --print PRINT", 0},
        // Frequencies of 0, almost 0, negative and very high.
        Case{"ZeroFrequency", "--freq 0 --gain 16 --element-diameter .25 -o OUT", 1},
        Case{"NegativeFrequency", "--freq -144 --gain 16 --element-diameter .25", 1},
        // At 1e-9 MHz a wavelength is 1.2E13 in: the elements do not fit a design file.
        Case{"NanoHertzSaved", "--freq 1e-9 --gain 16 --element-diameter 5e10 -o OUT", 1},
        Case{"NanoHertzInWavelengths",
             "--freq 1e-9 --gain 16 --units W --element-diameter .01 --json --print PRINT", 0},
        // At 1e9 MHz a wavelength is 1.2E-5 in: the file would round the elements to 0.
        Case{"PetaHertzSaved", "--freq 1e9 --gain 16 --element-diameter .0000001 -o OUT", 1},
        Case{"PetaHertzPrinted",
             "--freq 1e9 --gain 16 --units W --element-diameter .01 --print "
             "PRINT",
             0},
        // Zero and negative lengths and diameters are out of range.
        Case{"ZeroBoom", "--freq 144 --boom 0 --element-diameter .25", 1},
        Case{"NegativeBoom", "--freq 144 --boom -300 --element-diameter .25", 1},
        Case{"ZeroGain", "--freq 144 --gain 0 --element-diameter .25", 1},
        Case{"ZeroElementDiameter", "--freq 144 --boom 300 --element-diameter 0 -o OUT", 1},
        Case{"NegativeElementDiameter", "--freq 144 --boom 300 --element-diameter -.25", 1},
        Case{"ZeroBoomDiameter",
             "--freq 144 --boom 300 --element-diameter .25 --mounting insulated --boom-diameter 0",
             1},
        Case{"MillionInchBoom", "--freq 144 --boom 1000000 --element-diameter .25", 1},
        // The longest boom accepted, 39 wavelengths: 99 directors, a design file of
        // 101 elements.
        Case{"LongestBoom", "--freq 144 --boom 3196 --element-diameter .25 -o OUT", 0}),
    yagi::test::CaseName{});

}  // namespace
}  // namespace dorvek
