// Degenerate elements and inputs through SKELDO's batch conversions: each ends
// with status 0 and only finite numbers in what it prints and writes, or with
// status 1 (bad data, failed computation) or 2 (bad usage) and one line on
// stderr, leaving no output file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/skeldo/cli/cli_runner.h"
#include "tests/support/case_name.h"
#include "tests/support/degenerate_designs.h"
#include "tests/support/degenerate_output.h"
#include "tests/support/temp_dir.h"

namespace skeldo {
namespace {

// A YO design in inches: the schedule line (section diameters), then per
// element its position and section lengths.
std::string yo(const std::string& frequency_line, const std::string& schedule,
               const std::string& element_1, const std::string& element_2) {
    return "T\r\n" + frequency_line + "\r\n2 elements, inches\r\n" + schedule + "\r\n" + element_1 +
           "\r\n" + element_2 + "\r\n";
}

enum Input {
    kYoNormal,
    kYoZeroFrequency,
    kYoNanoHertz,
    kYoZeroDiameter,
    kYoNegativeDiameter,
    kYoZeroLengths,
    kInpNormal,
    kInpZeroDiameter,
    kInpZeroLength,
    kInpMillionFeet,
    kInpHuge44,
};

std::string input_text(Input i) {
    const std::string schedule = "         1.000     0.875";
    switch (i) {
        case kYoNormal:
            return yo("14.1 MHz", schedule, "   3.500   100.000", "  51.500    24.000    76.000");
        case kYoZeroFrequency:
            return yo("0 MHz", schedule, "   3.500   100.000", "  51.500    24.000    76.000");
        case kYoNanoHertz:
            return yo(".000000001 MHz", schedule, "   3.500   100.000",
                      "  51.500    24.000    76.000");
        case kYoZeroDiameter:
            return yo("14.1 MHz", "         0.000     0.875", "   3.500   100.000",
                      "  51.500    24.000    76.000");
        case kYoNegativeDiameter:
            return yo("14.1 MHz", "        -1.000     0.875", "   3.500   100.000",
                      "  51.500    24.000    76.000");
        case kYoZeroLengths:
            return yo("14.1 MHz", schedule, "   3.500   100.000", "  51.500     0.000     0.000");
        case kInpNormal:
            return yagi::test::three_element_design(0, "");
        case kInpZeroDiameter:
            return yagi::test::three_element_design(11, "0");
        case kInpZeroLength:
            return yagi::test::three_element_design(5, "0");
        case kInpMillionFeet:
            return yagi::test::three_element_design(5, "1000000");
        case kInpHuge44:
            return yagi::test::huge_44_design();
    }
    return {};
}

struct Case {
    const char* name;
    Input input;
    const char* args;  // FILE and OUT stand for the input and the output file
    int status;

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class DegenerateConversions : public ::testing::TestWithParam<Case> {
  protected:
    yagi::test::TempDir dir_;
};

TEST_P(DegenerateConversions, EndAsTheyShould) {
    const Case& c = GetParam();
    const bool yo_input = c.input <= kYoZeroLengths;
    const std::string in_name = yo_input ? "BEAM.YAG" : "BEAM.INP";
    dir_.write(in_name, input_text(c.input));
    // The design written is the other kind: an ARGELON file from a YO one.
    const std::string out_name = yo_input ? "OUT.INP" : "OUT.YAG";
    const test::CliRun run = test::run_cli(yagi::test::command_words(
        c.args,
        {{"FILE", (dir_.path() / in_name).string()}, {"OUT", (dir_.path() / out_name).string()}}));
    EXPECT_EQ(run.status, c.status) << run.err;
    yagi::test::expect_no_bad_numbers(run.out, "stdout");
    if (run.status == 0) {
        EXPECT_EQ(run.err, "");
        if (dir_.exists(out_name)) {
            yagi::test::expect_no_bad_numbers(dir_.read(out_name), out_name,
                                              yagi::test::ReadBack::Yes);
        }
        return;
    }
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.rfind("skeldo: ", 0), 0U) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(dir_.exists(out_name));
}

INSTANTIATE_TEST_SUITE_P(
    Skeldo, DegenerateConversions,
    ::testing::Values(
        // equivalent: one tapered element typed.
        Case{"EquivalentNormal", kYoNormal,
             "equivalent --algorithm original --units I --freq 14.2 --sections 60:1,40:.875", 0},
        Case{"EquivalentZeroFrequency", kYoNormal,
             "equivalent --algorithm original --units I --freq 0 --sections 60:1,40:.875", 2},
        Case{"EquivalentNanoHertz", kYoNormal,
             "equivalent --algorithm original --units I --freq 1e-9 --sections 60:1,40:.875", 0},
        Case{"EquivalentPetaHertz", kYoNormal,
             "equivalent --algorithm original --units I --freq 1e9 --sections 60:1,40:.875", 0},
        Case{"EquivalentZeroDiameter", kYoNormal,
             "equivalent --algorithm original --units I --freq 14.2 --sections 60:0,40:.875", 2},
        Case{"EquivalentNegativeDiameter", kYoNormal,
             "equivalent --algorithm original --units I --freq 14.2 --sections 60:-1,40:.875", 1},
        Case{"EquivalentZeroLength", kYoNormal,
             "equivalent --algorithm original --units I --freq 14.2 --sections 0:1,40:.875", 2},
        Case{"EquivalentZeroReference", kYoNormal,
             "equivalent --algorithm original --units I --freq 14.2 --reference 0 --sections "
             "60:1,40:.875",
             2},
        Case{"EquivalentMillionInches", kYoNormal,
             "equivalent --algorithm original --units I --freq 14.2 --sections "
             "1000000:1,1000000:.875",
             0},
        // convert: a YO design to an ARGELON one.
        Case{"ConvertNormal", kYoNormal, "convert FILE --algorithm original -o OUT", 0},
        Case{"ConvertZeroFrequencyInFile", kYoZeroFrequency,
             "convert FILE --algorithm original -o OUT", 2},
        Case{"ConvertZeroFrequencyGiven", kYoNormal,
             "convert FILE --algorithm original --freq 0 -o OUT", 2},
        Case{"ConvertNanoHertzInFile", kYoNanoHertz, "convert FILE --algorithm original -o OUT", 2},
        // At 1E-9 MHz the elements are tiny against the wavelength: finite lengths.
        Case{"ConvertNanoHertzGiven", kYoNormal,
             "convert FILE --algorithm original --freq 1e-9 -o OUT", 0},
        // At 1E9 MHz the rescaling rule gives the one-section reflector no positive length.
        Case{"ConvertPetaHertzGiven", kYoNormal,
             "convert FILE --algorithm original --freq 1e9 -o OUT", 1},
        Case{"ConvertZeroDiameter", kYoZeroDiameter, "convert FILE --algorithm original -o OUT", 1},
        Case{"ConvertNegativeDiameter", kYoNegativeDiameter,
             "convert FILE --algorithm original -o OUT", 1},
        Case{"ConvertZeroLengths", kYoZeroLengths,
             "convert FILE --algorithm original --json -o OUT", 1},
        // taper: an ARGELON design to a YO one.
        Case{"TaperNormal", kInpNormal, "taper FILE --sections 2:1.25,:0.875 -o OUT", 0},
        Case{"TaperZeroFrequency", kInpNormal,
             "taper FILE --freq 0 --sections 2:1.25,:0.875 -o OUT", 2},
        Case{"TaperNanoHertz", kInpNormal, "taper FILE --freq 1e-9 --sections 2:1.25,:0.875 -o OUT",
             0},
        Case{"TaperPetaHertz", kInpNormal, "taper FILE --freq 1e9 --sections 2:1.25,:0.875 -o OUT",
             0},
        Case{"TaperZeroDiameter", kInpZeroDiameter, "taper FILE --sections 2:1.25,:0.875 -o OUT",
             1},
        Case{"TaperZeroLength", kInpZeroLength, "taper FILE --sections 2:1.25,:0.875 -o OUT", 1},
        // A tip of 500000 ft is too wide for the YO file's fields.
        Case{"TaperMillionFeet", kInpMillionFeet,
             "taper FILE --freq 14.2 --sections 2:1.25,:0.875 --json -o OUT", 1},
        Case{"TaperHuge44", kInpHuge44, "taper FILE --sections 2:1.25,:0.875 -o OUT", 1}),
    yagi::test::CaseName{});

}  // namespace
}  // namespace skeldo
