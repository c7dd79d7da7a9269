// Degenerate designs and inputs through every batch command: each ends with
// status 0 and only finite numbers in what it prints and writes, or with status
// 1 (bad input, failed computation) or 2 (bad usage) and one line on stderr,
// leaving no output file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "argelon/engine/impedance_matrix.h"
#include "common/core/design_file.h"
#include "tests/argelon/cli/cli_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/degenerate_designs.h"
#include "tests/support/degenerate_output.h"
#include "tests/support/temp_dir.h"

namespace argelon::testing {
namespace {

// The frequency at which the director of the beam (element 3, the last, whose
// wave number the engine uses) is a whole wavelength long, to the last bit,
// written so that it reads back as the same double.
std::string whole_wavelength_frequency_text() {
    const yagi::EngineGeometry g = yagi::derive_engine_geometry(
        yagi::parse_design(yagi::test::three_element_design(0, ""), yagi::kArgelonLimits, {}));
    const double h = g.h[3];
    const double a = g.a[3];
    double lo = 20.0;
    double hi = 40.0;
    const auto sine = [&](double f) { return std::sin(element_wave_number(a, f) * h); };
    while (true) {
        const double mid = lo + (hi - lo) / 2.0;
        if (mid <= lo || mid >= hi) {
            break;
        }
        (sine(mid) > 0.0 ? lo : hi) = mid;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", std::fabs(sine(lo)) < std::fabs(sine(hi)) ? lo : hi);
    return buf;
}

using Design = yagi::test::DegenerateDesign;
using enum yagi::test::DegenerateDesign;
using yagi::test::design_text;

struct Case {
    const char* name;
    Design design;
    const char* args;  // FILE, OUT and WHOLE stand for the design, the output and the frequency
    int status;

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

std::vector<std::string> words(const std::string& args, const std::string& file,
                               const std::string& out) {
    return yagi::test::command_words(
        args, {{"FILE", file}, {"OUT", out}, {"WHOLE", whole_wavelength_frequency_text()}});
}

class DegenerateCommands : public ::testing::TestWithParam<Case> {
  protected:
    yagi::test::TempDir dir_;
};

TEST_P(DegenerateCommands, EndAsTheyShould) {
    const Case& c = GetParam();
    dir_.write("BEAM.INP", design_text(c.design));
    const std::string out_name = std::string(c.name) + ".out";
    const CliRun run = run_cli(
        words(c.args, (dir_.path() / "BEAM.INP").string(), (dir_.path() / out_name).string()));
    EXPECT_EQ(run.status, c.status) << run.err;
    if (run.status == 0) {
        EXPECT_EQ(run.err, "");
        yagi::test::expect_no_bad_numbers(run.out, "stdout");
        if (dir_.exists(out_name) && std::string(c.args).find("plot") != 0) {
            const std::string command = words(c.args, "", "").front();
            const bool design_file = command == "design" || command == "scale" ||
                                     command == "maximize" || command == "optimize";
            yagi::test::expect_no_bad_numbers(
                dir_.read(out_name), out_name,
                design_file ? yagi::test::ReadBack::Yes : yagi::test::ReadBack::No);
        }
        return;
    }
    // One line, naming the program; nothing written.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.rfind("argelon: ", 0), 0U) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    yagi::test::expect_no_bad_numbers(run.out, "stdout");
    EXPECT_FALSE(dir_.exists(out_name));
}

INSTANTIATE_TEST_SUITE_P(
    Argelon, DegenerateCommands,
    ::testing::Values(
        // design: the file as read, and written again.
        Case{"DesignHuge44Saved", kHuge44, "design FILE -o OUT", 1},
        Case{"DesignHuge44Json", kHuge44, "design FILE --json", 0},
        Case{"DesignCountZero", kCountZero, "design FILE", 1},
        Case{"DesignCount45", kCount45, "design FILE", 1},
        Case{"DesignNegativeDiameterSaved", kNegativeDiameter, "design FILE -o OUT", 0},
        // analyze
        Case{"AnalyzeCoincident", kCoincident, "analyze FILE --freq 14.2", 1},
        Case{"AnalyzeZeroDiameter", kZeroDiameter, "analyze FILE --freq 14.2 --json", 1},
        Case{"AnalyzeNegativeDiameter", kNegativeDiameter, "analyze FILE --freq 14.2", 0},
        Case{"AnalyzeZeroLength", kZeroLength, "analyze FILE --freq 14.2", 1},
        Case{"AnalyzeWholeWavelength", kNormal, "analyze FILE --freq WHOLE", 1},
        Case{"AnalyzeZeroFrequency", kNormal, "analyze FILE --freq 0", 2},
        // At 1e-9 MHz the elements are tiny against the wavelength: a finite result.
        Case{"AnalyzeNanoHertz", kNormal, "analyze FILE --freq 1e-9", 0},
        Case{"AnalyzePetaHertz", kNormal, "analyze FILE --freq 1e9 --json", 1},
        Case{"AnalyzeHuge44", kHuge44, "analyze FILE --freq 14.2", 0},
        Case{"AnalyzeHuge44Json", kHuge44, "analyze FILE --freq 14.2 --json", 0},
        // sweep
        Case{"SweepZeroIncrement", kNormal, "sweep FILE --start 14.2 --step 0", 0},
        Case{"SweepCoincident", kCoincident, "sweep FILE --start 14 --step .02 --json", 1},
        Case{"SweepZeroStart", kNormal, "sweep FILE --start 0 --step .02", 2},
        Case{"SweepNanoHertz", kNormal, "sweep FILE --start 1e-9 --step 1e-9", 1},
        Case{"SweepPetaHertz", kNormal, "sweep FILE --start 1e9 --step 1e9", 1},
        Case{"SweepDownThroughZero", kNormal, "sweep FILE --start 1 --step -.5", 1},
        Case{"SweepWholeWavelength", kNormal, "sweep FILE --start WHOLE --step .02", 1},
        Case{"SweepHuge44", kHuge44, "sweep FILE --start 14 --step .02", 0},
        Case{"SweepHuge44Json", kHuge44, "sweep FILE --start 14 --step .02 --json", 0},
        // pattern
        Case{"PatternStackOfZero", kNormal, "pattern FILE --freq 14.2 --plane h --yagis 0", 2},
        Case{"PatternStackOfNine", kNormal, "pattern FILE --freq 14.2 --plane 3d --yagis 9", 2},
        Case{"PatternHeightZero", kNormal,
             "pattern FILE --freq 14.2 --plane h --ground --heights 0", 2},
        Case{"PatternZeroSpacing", kNormal,
             "pattern FILE --freq 14.2 --plane e --yagis 2 --spacing 0", 2},
        Case{"PatternZeroFrequency", kNormal, "pattern FILE --freq 0 --plane e", 2},
        Case{"PatternZeroDiameter", kZeroDiameter, "pattern FILE --freq 14.2 --plane e", 1},
        // The plots analyse 1E-7 MHz above the frequency asked: off the singularity.
        Case{"PatternWholeWavelength", kNormal, "pattern FILE --freq WHOLE --plane e", 0},
        Case{"PatternNanoHertz", kNormal, "pattern FILE --freq 1e-9 --plane 3d --json", 0},
        Case{"PatternHuge44", kHuge44, "pattern FILE --freq 14.2 --plane 3d", 0},
        // report
        Case{"ReportZeroIncrement", kNormal, "report FILE --start 14.2 --step 0 -o OUT", 2},
        Case{"ReportZeroStart", kNormal, "report FILE --start 0 --step .02 -o OUT", 2},
        Case{"ReportCoincident", kCoincident, "report FILE --start 14 --step .02 -o OUT", 1},
        Case{"ReportPetaHertz", kNormal, "report FILE --start 1e9 --step 1e9 -o OUT", 1},
        Case{"ReportHuge44", kHuge44, "report FILE --start 14 --step .02 -o OUT", 0},
        // plot
        Case{"PlotPolarZeroDiameter", kZeroDiameter, "plot polar FILE --freq 14.2 --plane e -o OUT",
             1},
        Case{"PlotPolarStackOfNine", kNormal,
             "plot polar FILE --freq 14.2 --plane h --yagis 9 -o OUT", 2},
        Case{"Plot3dHeightZero", kNormal, "plot 3d FILE --freq 14.2 --ground --heights 0 -o OUT",
             2},
        Case{"PlotLinearZeroFrequency", kNormal, "plot linear FILE --freq 0 --plane e -o OUT", 2},
        Case{"PlotSmithZeroIncrement", kNormal, "plot smith FILE --start 14.2 --step 0 -o OUT", 2},
        Case{"PlotGraphCoincident", kCoincident, "plot graph FILE --start 14 --step .02 -o OUT", 1},
        Case{"PlotGraphPetaHertz", kNormal, "plot graph FILE --start 1e9 --step 1e9 -o OUT", 1},
        Case{"PlotSmithHuge44", kHuge44, "plot smith FILE --start 14 --step .02 -o OUT", 0},
        Case{"PlotAntennaHuge44", kHuge44, "plot antenna FILE -o OUT", 1},
        Case{"PlotAntennaZeroLength", kZeroLength, "plot antenna FILE --freq 14.2 -o OUT", 0},
        Case{"PlotAntennaZeroFrequency", kNormal, "plot antenna FILE --freq 0 -o OUT", 2},
        // nec and compare refuse what they cannot describe before any program runs
        Case{"NecZeroStart", kNormal, "nec FILE --start 0 --step .02 -o OUT", 2},
        Case{"NecZeroDiameter", kZeroDiameter, "nec FILE --start 14 --step .02 -o OUT", 1},
        Case{"NecZeroLength", kZeroLength, "nec FILE --start 14 --step .02 -o OUT", 1},
        Case{"NecPetaHertz", kNormal, "nec FILE --start 1e9 --step 1e9 -o OUT", 1},
        Case{"CompareZeroStart", kNormal, "compare FILE --start 0 --step .02", 2},
        // scale
        Case{"ScaleZeroFrom", kNormal,
             "scale FILE --from 0 --to 21 --diameter .75 --spacings scale -o OUT", 2},
        Case{"ScaleZeroDiameter", kNormal,
             "scale FILE --from 14 --to 21 --diameter 0 --spacings scale -o OUT", 2},
        Case{"ScaleDesignOfZeroDiameter", kZeroDiameter,
             "scale FILE --from 14 --to 21 --diameter .75 --spacings scale -o OUT", 1},
        Case{"ScaleNegativeDiameter", kNegativeDiameter,
             "scale FILE --from 14 --to 21 --diameter .75 --spacings scale -o OUT", 1},
        Case{"ScaleToNanoHertz", kNormal,
             "scale FILE --from 14 --to 1e-9 --diameter .75 --spacings scale -o OUT", 1},
        // Lengths of 5E-7 ft: five decimals would save them as 0.
        Case{"ScaleToPetaHertz", kNormal,
             "scale FILE --from 14 --to 1e9 --diameter .75 --spacings scale -o OUT", 1},
        Case{"ScaleHuge44", kHuge44,
             "scale FILE --from 14 --to 21 --diameter .75 --spacings scale -o OUT", 1},
        // maximize
        Case{"MaximizeZeroFrequency", kNormal,
             "maximize FILE --objective gain --dimension length --element 3 --freq 0 --lower 0 "
             "--upper 1",
             2},
        Case{"MaximizeCoincident", kCoincident,
             "maximize FILE --objective gain --dimension length --element 3 --freq 14.2 --lower "
             "14 --upper 14.4",
             1},
        Case{"MaximizeZeroLength", kZeroLength,
             "maximize FILE --objective fb --dimension length --element 1 --freq 14.2 --lower 14 "
             "--upper 14.4 -o OUT",
             1},
        Case{"MaximizeNanoHertz", kNormal,
             "maximize FILE --objective gain --dimension length --element 3 --freq 1e-9 --lower "
             "1e-9 --upper 1e-9",
             0},
        // A climb that never ends within its bound: the rows, then the failure.
        Case{"MaximizeHuge44", kHuge44,
             "maximize FILE --objective gain --dimension position --element 3 --freq 14.2 "
             "--lower 14 --upper 14.4 --max-steps 8 --json",
             1},
        // optimize
        Case{"OptimizeZeroBand", kNormal, "optimize FILE --band 0:14.4 --goal gain=1", 2},
        Case{"OptimizeCoincident", kCoincident,
             "optimize FILE --band 14:14.4 --goal gain=1 --max-evaluations 20", 1},
        Case{"OptimizeZeroDiameter", kZeroDiameter,
             "optimize FILE --band 14:14.4 --goal gain=1 --max-evaluations 20 -o OUT", 1},
        Case{"OptimizePetaHertz", kNormal,
             "optimize FILE --band 1e9:2e9 --goal gain=1 --max-evaluations 20", 1}),
    yagi::test::CaseName{});

}  // namespace
}  // namespace argelon::testing
