#include "dorvek/core/element_lengths.h"

#include <gtest/gtest.h>

#include "dorvek/core/length_table.h"

namespace dorvek {
namespace {

TEST(LengthTableTest, ExactRowsUseTheirRowAlone) {
    for (int r = 1; r <= 7; ++r) {
        const double d = kLengthTable[static_cast<std::size_t>(r - 1)].diameter;
        const TableLookup at = look_up_diameter(d);
        EXPECT_EQ(at.lower, r) << "d = " << d;
        EXPECT_EQ(at.upper, r) << "d = " << d;
        EXPECT_EQ(at.fraction, 0.0);
    }
    // The rows are held as exactly these decimal values.
    EXPECT_EQ(kLengthTable[2].diameter, 0.005);
    EXPECT_EQ(kLengthTable[3].k, 0.9004);
}

TEST(LengthTableTest, BetweenRowsInterpolates) {
    // 0.006 lies halfway between rows 3 (0.005) and 4 (0.007).
    const TableLookup at = look_up_diameter(0.006);
    EXPECT_EQ(at.lower, 3);
    EXPECT_EQ(at.upper, 4);
    EXPECT_NEAR(at.fraction, 0.5, 1e-12);
    // Independent calculation: row 3 gives 0.438034 for director 1, row 4 0.433037.
    EXPECT_NEAR(director_length(at, 1), 0.4355355, 1e-6);
    EXPECT_NEAR(director_length(at, 1),
                (director_length(kLengthTable[2], 1) + director_length(kLengthTable[3], 1)) / 2,
                1e-12);
    // 0.012 lies two fifths of the way from row 5 to row 6.
    const TableLookup between = look_up_diameter(0.012);
    EXPECT_EQ(between.lower, 5);
    EXPECT_EQ(between.upper, 6);
    EXPECT_NEAR(between.fraction, 0.4, 1e-12);
}

TEST(LengthTableTest, DiametersOutsideTheTableUseTheNearestEndRow) {
    // 0.000999 passes the prompt's check but lies below row 1: row 1 alone.
    for (double d : {0.000999, 0.0009995}) {
        const TableLookup at = look_up_diameter(d);
        EXPECT_EQ(at.lower, 1);
        EXPECT_EQ(at.upper, 1);
        EXPECT_EQ(director_length(at, 5), director_length(kLengthTable[0], 5));
    }
    // A hair above 0.02 (a limit typed in inches): row 7 alone.
    const TableLookup above = look_up_diameter(0.0200000001);
    EXPECT_EQ(above.lower, 7);
    EXPECT_EQ(above.upper, 7);
}

TEST(LengthTableTest, DirectorsShortenAlongTheBoom) {
    // Row 1 (d = 0.001): Ld(1), Ld(10), Ld(30) about 0.456, 0.430 and 0.410;
    // independent calculation 0.4560272, 0.4296511, 0.4098784.
    const TableLookup row1 = look_up_diameter(0.001);
    EXPECT_NEAR(director_length(row1, 1), 0.4560272, 1e-7);
    EXPECT_NEAR(director_length(row1, 10), 0.4296511, 1e-7);
    EXPECT_NEAR(director_length(row1, 30), 0.4098784, 1e-7);
}

TEST(ElementLengthsTest, BoomCorrectionLengthensReflectorAndDirectorsOnly) {
    const ElementLengths boomless = element_lengths(12, 0.006, Mounting::Boomless, 0.02);
    EXPECT_EQ(boomless.reflector, 0.476945f);
    EXPECT_EQ(boomless.driven, 0.47192f);
    ASSERT_EQ(boomless.directors, 12);
    EXPECT_EQ(boomless.director_length(7), director_length(look_up_diameter(0.006), 7));

    // A 0.02-wavelength boom: 0.6 x 0.02 = 0.012 uninsulated, 0.25 x 0.02 = 0.005 insulated.
    const struct {
        Mounting mounting;
        double added;
    } cases[] = {{Mounting::ThroughBoomUninsulated, 0.012},
                 {Mounting::ThroughBoomInsulated, 0.005}};
    for (const auto& c : cases) {
        const ElementLengths e = element_lengths(12, 0.006, c.mounting, 0.02);
        EXPECT_NEAR(e.reflector - boomless.reflector, c.added, 1e-8);
        EXPECT_EQ(e.driven, boomless.driven);
        for (int n = 1; n <= 12; ++n) {
            EXPECT_NEAR(e.director_length(n) - boomless.director_length(n), c.added, 1e-8);
        }
    }
}

}  // namespace
}  // namespace dorvek
