#include "dorvek/core/placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dorvek/core/gain_boom.h"
#include "tests/support/case_name.h"
#include "tests/support/run_time_error.h"

namespace dorvek {
namespace {

TEST(SpacingLawTest, GrowsToTheFourteenthDirectorThenStays) {
    // The documented spacings in thousandths of a wavelength, n = 1 to 14.
    const int thousandths[] = {81, 166, 215, 250, 277, 300, 318, 335, 349, 362, 373, 384, 394, 403};
    for (int n = 1; n <= 14; ++n) {
        EXPECT_EQ(std::lround(spacing(n) * 1000), thousandths[n - 1]) << "n = " << n;
    }
    for (int n : {15, 50, 100}) {
        EXPECT_EQ(spacing(n), spacing(14)) << "n = " << n;
    }
}

TEST(GainBoomTest, TheTwoDirectionsAgree) {
    // 10 wavelengths: 3.39 ln 10 + 9.2 = 17.006 dBd (independent calculation).
    EXPECT_NEAR(gain_from_boom(10), 17.006, 0.001);
    // 13.9 dBi: G_d = 11.76 dBd, e^((11.76 - 9.2) / 3.39) = 2.128 wavelengths.
    EXPECT_NEAR(boom_from_gain(13.9 - kDbiOverDbd), 2.128, 0.001);
    // 23.7 dBi: 21.56 dBd gives about 38.3 wavelengths.
    EXPECT_NEAR(boom_from_gain(23.7 - kDbiOverDbd), 38.32, 0.01);
    EXPECT_NEAR(boom_from_gain(gain_from_boom(7.5)), 7.5, 1e-12);
    EXPECT_RUN_TIME_ERROR(gain_from_boom(0), yagi::kIllegalFunctionCall);
}

struct PlacementCase {
    const char* name;
    double boom;  // wavelengths
    int directors;
    double used_length;  // U, wavelengths
    double gain_dbd;     // G_u
    int lengthenings;
};

// Expected values from an independent calculation of the placement loop with
// the single-precision constants; the documented figures are quoted beside.
class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, FillsTheBoomFromTheReflector) {
    const PlacementCase& c = GetParam();
    const Placement p = place_directors(c.boom);
    EXPECT_EQ(p.directors, c.directors);
    EXPECT_NEAR(p.used_length, c.used_length, 1e-9);
    EXPECT_NEAR(p.gain_dbd, c.gain_dbd, 1e-9);
    EXPECT_EQ(p.lengthenings, c.lengthenings);
    // U is the last director's position; no director sticks out beyond the boom.
    EXPECT_NEAR(p.position(p.directors), p.used_length, 1e-12);
    EXPECT_LE(p.used_length, p.boom_length);
    EXPECT_GT(p.used_length + spacing(p.directors + 1), p.boom_length);
    EXPECT_NEAR(p.position(1), kFirstSpacing + spacing(1), 1e-15);
    for (int n = 2; n <= p.directors; ++n) {
        EXPECT_NEAR(p.position(n) - p.position(n - 1), spacing(n), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PlacementTest,
    ::testing::Values(
        // 2.2 wavelengths: 8 directors, U about 2.16, G_u about 11.8 dBd.
        PlacementCase{"Boom2_2Wavelengths", 2.2, 8, 2.1591245651727373, 11.809292536732462, 0},
        // 39 wavelengths: 99 directors (101 elements), U about 38.7.
        PlacementCase{"Boom39Wavelengths", 39, 99, 38.66456146976265, 21.590190709228914, 0},
        // 10 wavelengths hold 27 directors.
        PlacementCase{"Boom10Wavelengths", 10, 27, 9.660916241846891, 16.88882003771794, 0},
        // 13.9 dBi: 2.128 wavelengths hold 7 directors, under 11.8 dBd; one
        // lengthening by 5 % (to 2.234) gives 8.
        PlacementCase{"Gain13_9Dbi", boom_from_gain(13.9 - kDbiOverDbd), 8, 2.1591245651727373,
                      11.809292536732462, 1},
        // 23.7 dBi: about 38.3 wavelengths and 98 directors.
        PlacementCase{"Gain23_7Dbi", boom_from_gain(23.7 - kDbiOverDbd), 98, 38.26173306381937,
                      21.554686572989603, 0}),
    yagi::test::CaseName{});

TEST(PlacementRuleTest, MinimumGainLengthensUntilReached) {
    // A very short boom is lengthened by 5 % steps until it gives 11.8 dBd; the
    // smallest design always has 8 directors.
    const Placement p = place_directors(0.5);
    EXPECT_EQ(p.directors, 8);
    EXPECT_GE(p.gain_dbd, kMinimumGainDbd);
    EXPECT_GT(p.lengthenings, 1);
    EXPECT_RUN_TIME_ERROR(place_directors(0), yagi::kIllegalFunctionCall);
    EXPECT_RUN_TIME_ERROR(place_directors(-3), yagi::kIllegalFunctionCall);
}

}  // namespace
}  // namespace dorvek
