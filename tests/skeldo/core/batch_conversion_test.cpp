/*
 * Checks convert_batch on a two-element design parsed from a .yo text, whose element 1 has one
 * section and element 2 two. The tests cover the following. A one-section element is rescaled by
 * diameter_rescale, and a multi-section one goes through w2pv_equivalent. The results become the
 * file texts for saving. batch_table_lines lays the results out in fixed columns. A zero radius or
 * a zero reference radius stops the conversion with a division-by-zero run-time error.
 */
#include "skeldo/core/batch_conversion.h"

#include <gtest/gtest.h>

#include "common/core/number_text.h"
#include "skeldo/core/w2pv.h"
#include "skeldo/core/yo_file.h"
#include "tests/support/run_time_error.h"

namespace skeldo {
namespace {

// The inch in metres as a single-precision value widened to double, so expected diameters match
// the program's own factor bit for bit.
constexpr double kInch = static_cast<double>(0.0254f);

// Element 1 is one section of 1 in tube, element 2 two sections.
const char* const kYo =
    "T\r\n14.2 MHz\r\n2 elements, inches\r\n"
    "         1.000     0.875\r\n"
    "   0.000   100.000\r\n"
    "  48.000    24.000    76.000\r\n";

// Each test gets a fresh parse, with only the reference radius replaced; the default is
// kDefaultReferenceRadius.
TaperTable loaded(double reference_radius = kDefaultReferenceRadius) {
    TaperTable t = parse_yo_file(kYo).table;
    t.reference_radius = reference_radius;
    return t;
}

TEST(BatchConversionTest, OneSectionIsRescaledAndOthersGoThroughW2pv) {
    TaperTable t = loaded();
    const TaperTable before = t;
    convert_batch(t);
    const TaperElement& e1 = t.element(1);
    // Computed from the untouched copy, so the expectation never reads a section that
    // convert_batch may have rewritten.
    const double rescaled =
        diameter_rescale(before.element(1).section(1), 14.2, t.wavelength, t.reference_radius);
    // Half-length in metres to inches: x 6.561679, then x 12.
    const auto inches = [](double half) { return half * static_cast<double>(6.561679f) * 12.0; };
    EXPECT_EQ(e1.equivalent_length_text, yagi::numtext(inches(rescaled)));
    // Guards the path choice: if element 1 went through W2PV instead, the first expectation could
    // still pass by coincidence only if the two methods agreed.
    EXPECT_NE(rescaled, w2pv_equivalent(before, 1));
    EXPECT_EQ(t.element(2).equivalent_length_text,
              yagi::numtext(inches(w2pv_equivalent(before, 2))));
    // The results become the texts Save as ARGELON writes.
    for (int j = 1; j <= 2; ++j) {
        const TaperElement& e = t.element(j);
        EXPECT_EQ(e.file.length, e.equivalent_length_text) << j;
        EXPECT_EQ(e.file.position, e.position_text) << j;
        EXPECT_EQ(e.file.diameter, e.diameter_text) << j;
    }
    // The default reference radius: 0.875 in, to single precision.
    EXPECT_NEAR(yagi::value(e1.diameter_text), 0.875, 1e-7);
    EXPECT_EQ(t.element(2).file.position, "48.000");
}

TEST(BatchConversionTest, TheTableAsShown) {
    // A reference of exactly 0.875 in (radius in metres) makes the diameter column print 0.87500.
    TaperTable t = loaded(0.875 * kInch / 2.0);
    t.algorithm = Algorithm::Modified;
    convert_batch(t);
    const std::vector<std::string> lines = batch_table_lines(t);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Cylindrical Equivalent Elements: (Modified W2PV Method)");
    EXPECT_EQ(lines[1], "Element " + std::string(10, ' ') + "Length (in.)" + std::string(12, ' ') +
                            "Spacing (in.)" + std::string(13, ' ') + "Dia. (in.)");
    // Name at column 1, length at 20, position at 45, diameter at 70.
    const std::string& row = lines[3];
    // Row layout by 0-based offsets: the name padded to 19 characters, then 10-character fields at
    // 19 and 44, and the diameter from 69 to the end.
    EXPECT_EQ(row.substr(0, 19), "Driver" + std::string(13, ' '));
    EXPECT_EQ(row.substr(19, 10),
              yagi::format_mask("####.#####", yagi::value(t.element(2).file.length)));
    EXPECT_EQ(row.substr(44, 10), "  48.00000");
    EXPECT_EQ(row.substr(69), " 0.87500");
}

TEST(BatchConversionTest, AZeroDiameterIsADataError) {
    TaperTable t = loaded();
    t.element(2).section(2).radius = 0.0;
    // The same error comes from a zero tube radius and from a zero reference radius, the two
    // divisors of the impedance ratio.
    EXPECT_RUN_TIME_ERROR(convert_batch(t), yagi::kDivisionByZero);
    TaperTable zero_reference = loaded(0.0);
    EXPECT_RUN_TIME_ERROR(convert_batch(zero_reference), yagi::kDivisionByZero);
}

}  // namespace
}  // namespace skeldo
