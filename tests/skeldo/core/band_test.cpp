#include "skeldo/core/band.h"

#include <gtest/gtest.h>

namespace skeldo {
namespace {

TEST(BandSnapTest, FrequenciesWithinABandTakeItsDesignFrequency) {
    struct Case {
        double in;
        double out;
    };
    // Bounds are included; the rounding to 4 decimals removes single-precision
    // noise (7.15f is 7.150000095367432).
    const Case cases[] = {
        {6.0, 7.15},     {8.0, 7.15},    {14.1, 14.2},   {16.9999, 14.2}, {17.0, 18.3},
        {19.4999, 18.3}, {19.5, 21.2},   {22.0, 21.2},   {23.0, 24.95},   {26.4999, 24.95},
        {26.5, 28.4},    {31.0, 28.4},   {47.0, 50.2},   {57.0, 50.2},    {130.0, 146.0},
        {160.0, 146.0},  {420.0, 432.5}, {450.0, 432.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(snap_frequency(c.in), c.out) << c.in;
    }
}

TEST(BandSnapTest, FrequenciesOutsideEveryBandStay) {
    for (double f : {3.8, 5.99, 8.01, 11.9, 22.5, 31.5, 100.0, 1296.0}) {
        EXPECT_FALSE(band_frequency(f).has_value()) << f;
        EXPECT_EQ(snap_frequency(f), f) << f;
    }
    // Rounded to 4 decimals all the same.
    EXPECT_EQ(snap_frequency(3.712345), 3.7123);
    EXPECT_EQ(round_to_4_decimals(static_cast<double>(7.15f)), 7.15);
}

TEST(FrequencyGuessTest, FromTheReflectorsLength) {
    TaperTable t;
    t.n = 2;
    t.units_code = 'M';
    // 5.0 m reflector: half-length 2.5 m, 75.3 / 2.5 = 30.12 MHz -> 28.4.
    t.element(1).file.length = "5.0";
    EXPECT_EQ(guess_frequency(t), 28.4);
    // 36 ft: half-length 36 x 0.1524 = 5.486 m, guess 13.7 MHz -> 14.2.
    t.units_code = 'E';
    t.element(1).file.length = "36";
    EXPECT_EQ(guess_frequency(t), 14.2);
    // 10 m: 75.3 / 5 = 15.06 MHz -> 14.2.
    t.units_code = 'M';
    t.element(1).file.length = "10";
    EXPECT_EQ(guess_frequency(t), 14.2);
    // 20 m: 7.53 MHz -> 7.15; 40 m: 3.77 MHz is outside every band -> 0.
    t.element(1).file.length = "20";
    EXPECT_EQ(guess_frequency(t), 7.15);
    t.element(1).file.length = "40";
    EXPECT_EQ(guess_frequency(t), 0.0);
    // No length: no guess (rather than a division by zero).
    t.element(1).file.length = "";
    EXPECT_EQ(guess_frequency(t), 0.0);
}

}  // namespace
}  // namespace skeldo
