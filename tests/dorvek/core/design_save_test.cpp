/*
 * Checks how a computed design becomes the CRLF text file that ARGELON reads. The tests cover the
 * exact field layout, the per-element texts from save_table, which designs can_save accepts, and
 * that a finished design keeps its own units and mounting when the state changes later. They also
 * cover the notice for more than 44 elements, a save read back through the shared reader, and
 * refusal of values too wide for a field. Each test builds its Design through compute_design from
 * the inputs helper, then calls the save functions on it.
 */
#include "dorvek/core/design_save.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "tests/support/temp_dir.h"

namespace dorvek {
namespace {

// Boom length and element diameter are given in wavelengths. Every design here gets a boom
// diameter of 0.02, which only the through-boom mountings use.
DesignInputs inputs(double frequency, Units units, double boom, double element_diameter,
                    Mounting mounting = Mounting::Boomless) {
    DesignInputs in;
    in.frequency = frequency;
    in.units = units;
    in.mounting = mounting;
    in.boom_length = boom;
    in.boom_diameter = 0.02;
    in.element_diameter = element_diameter;
    return in;
}

// Every line, the last one included, gets its own "\r\n", so the expected text ends with a line
// end just as the file does.
std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) {
        s.append(l).append("\r\n");
    }
    return s;
}

TEST(DesignSaveTest, FileOfElevenCharacterFields) {
    // 144 MHz, 2.2 wavelengths, 0.005-wavelength elements, in inches. Lengths,
    // positions and the diameter from an independent calculation (one
    // wavelength = 81.96459 in): reflector 0.476945 wavelength = 39.09260 in,
    // driven element 0.47192 = 38.68073 in at S0 = 17.71615 in, and so on.
    const Design d = compute_design(inputs(144, Units::Inches, 2.2, 0.005));
    // Ten elements (reflector, driven element, 8 directors) give 3 x 10 + 4 = 34 lines. They are
    // the count, the unit letter, ten lengths, ten positions and ten diameters, each right-aligned
    // in 11 characters with five decimals, then the program name and the date.
    const std::string expected = crlf(
        {" 10",         "I",           "   39.09260", "   38.68073", "   35.90331", "   35.53599",
         "   35.12561", "   34.73112", "   34.38156", "   34.07878", "   33.81621", "   33.58629",
         "    0.00000", "   17.71615", "   24.39168", "   37.98595", "   55.62744", "   76.14046",
         "   98.88083", "  123.44106", "  149.53998", "  176.97175", "    0.40982", "    0.40982",
         "    0.40982", "    0.40982", "    0.40982", "    0.40982", "    0.40982", "    0.40982",
         "    0.40982", "    0.40982", "ARGELON",     "05-06-2021"});
    // The date is passed in as text and comes back verbatim as the last line.
    EXPECT_EQ(design_file_text(d, "05-06-2021"), expected);
}

TEST(DesignSaveTest, SaveTableHoldsNumberTextsInTheDesignUnits) {
    const Design d = compute_design(inputs(432, Units::Centimetres, 6, 0.01));
    const std::vector<yagi::ElementTexts> rows = save_table(d);
    ASSERT_EQ(static_cast<int>(rows.size()), d.element_count());
    // The reflector is the position origin, written in numtext's short form " 0".
    EXPECT_EQ(rows[0].position, " 0");
    // 29979.3 / 432 = 69.3965 cm a wavelength: S0 = 15.0 cm, d = 0.694 cm.
    EXPECT_NEAR(yagi::value(rows[1].position), 15.0, 0.001);
    // 0.01 wavelength x 69.3965 cm = 0.693965 cm; every row carries the same diameter.
    EXPECT_NEAR(yagi::value(rows[2].diameter), 0.693965, 1e-6);
    // Lengths are scaled with the single-precision constant 29979.3f, so the same expression
    // formatted through numtext must match the row text exactly.
    EXPECT_EQ(rows[5].length, yagi::numtext(d.lengths.director_length(4) * 29979.3f / 432));
}

// Each refused design must also make design_file_text throw, not merely make can_save return
// false.
TEST(DesignSaveTest, OnlyBoomlessDesignsInInchesOrCentimetres) {
    EXPECT_TRUE(can_save(compute_design(inputs(144, Units::Inches, 3, 0.01))));
    EXPECT_TRUE(can_save(compute_design(inputs(144, Units::Centimetres, 3, 0.01))));
    for (const Design& d :
         {compute_design(inputs(144, Units::Wavelengths, 3, 0.01)),
          compute_design(inputs(144, Units::Inches, 3, 0.01, Mounting::ThroughBoomInsulated)),
          compute_design(inputs(144, Units::Inches, 3, 0.01, Mounting::ThroughBoomUninsulated))}) {
        EXPECT_FALSE(can_save(d));
        EXPECT_THROW(design_file_text(d, "01-01-2000"), yagi::DesignFileError);
    }
}

TEST(DesignSaveTest, TheDesignKeepsItsOwnUnitsAndMounting) {
    DesignState state;
    // A fresh state has no design, so there is nothing to print.
    EXPECT_FALSE(can_print(state));
    state.frequency = 144;
    state.boom_length = 3;
    state.element_diameter = 0.01;
    start_design(state, DesignMode::BoomLength);
    finish_design(state);
    EXPECT_TRUE(can_print(state));
    EXPECT_TRUE(can_save(state));
    // Later menu choices neither recompute the design nor relabel its values.
    state.units = Units::Wavelengths;
    state.mounting = Mounting::ThroughBoomUninsulated;
    EXPECT_TRUE(can_save(state));
    // A 3-wavelength boom gives 12 elements, and the file still says "I" (inches) although
    // state.units now reads Wavelengths.
    EXPECT_EQ(design_file_text(*state.design, "D").substr(0, 8), " 12\r\nI\r\n");
    // A new design that is abandoned leaves nothing to print or save.
    start_design(state, DesignMode::MinimumGain);
    EXPECT_FALSE(can_print(state));
    EXPECT_FALSE(can_save(state));
}

TEST(DesignSaveTest, LongDesignsAreSavedWithANotice) {
    // 39 wavelengths: 101 elements, more than ARGELON's 44.
    const Design d = compute_design(inputs(1296, Units::Centimetres, 39, 0.005));
    ASSERT_EQ(d.element_count(), 101);
    EXPECT_EQ(element_limit_notice(d), "The design has 101 elements; ARGELON analyses at most 44.");
    const std::string text = design_file_text(d, "01-01-2000");
    // The count field widens to four characters for 101 elements, and the unit letter is "C" for
    // centimetres.
    EXPECT_EQ(text.substr(0, 9), " 101\r\nC\r\n");
    // Three lines per element, plus the count, unit, name and date lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 * 101 + 4);
    // 42 directors (44 elements) still fit ARGELON: no notice.
    EXPECT_EQ(element_limit_notice(compute_design(inputs(1296, Units::Centimetres, 14, 0.005))),
              std::nullopt);
}

TEST(DesignSaveTest, SavedFileReadsBackThroughTheSharedReader) {
    yagi::test::TempDir dir;
    const Design d = compute_design(inputs(50.1, Units::Centimetres, 5, 0.004));
    const auto path = dir.path() / "SIXM.INP";
    save_design(d, path, "12-31-1999");
    const yagi::DesignRecord r =
        yagi::read_design(path, yagi::kArgelonLimits, yagi::DesignRecord{});
    ASSERT_EQ(r.n, d.element_count());
    EXPECT_EQ(r.units_code, "C");
    // The factor is built from the float constant, as the design code does. With fields of five
    // decimals, a read-back value may differ by up to 5e-6.
    const double cm = 29979.3f / 50.1;
    // Element 1 is the reflector, element 2 the driven element at kFirstSpacing, and the last
    // element sits at the placement's used length.
    EXPECT_NEAR(yagi::value(r.element(1).length), d.lengths.reflector * cm, 5e-6);
    EXPECT_NEAR(yagi::value(r.element(2).position), kFirstSpacing * cm, 5e-6);
    EXPECT_NEAR(yagi::value(r.element(r.n).position), d.placement.used_length * cm, 5e-6);
    EXPECT_NEAR(yagi::value(r.element(3).diameter), 0.004 * cm, 5e-6);
}

TEST(DesignSaveTest, ValuesTooWideForTheFileAreRefused) {
    // 1.8 MHz in centimetres: a 39-wavelength boom is 6.4 km, too wide for the
    // "#####.#####" field; nothing is written.
    yagi::test::TempDir dir;
    // 29979.3 / 1.8 = 16655 cm a wavelength. The used length, about 38.7 wavelengths, comes to
    // some 644,000 cm, more than the 99999.99999 the field holds.
    const Design d = compute_design(inputs(1.8, Units::Centimetres, 39, 0.005));
    EXPECT_THROW(save_design(d, dir.path() / "X.INP", "01-01-2000"), yagi::DesignFileError);
    // The refusal happens before the file is created.
    EXPECT_FALSE(dir.exists("X.INP"));
}

}  // namespace
}  // namespace dorvek
