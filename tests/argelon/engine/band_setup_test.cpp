#include "argelon/engine/band_setup.h"

#include <gtest/gtest.h>

#include "platform/system/run_time_error.h"
#include "tests/argelon/engine/engine_test_designs.h"

namespace argelon::testing {
namespace {

yagi::EngineGeometry reflector(double half_length) {
    return geometry_of({{half_length, 0.0, 0.01}, {half_length * 0.95, 2.0, 0.01}});
}

TEST(BandSetupTest, FrequencyGuessedFromTheReflector) {
    // Worked figures: X = INT(75.3 / h(1)), F = X, the band row, increment
    // 0.02 up to 25 MHz and 0.05 above.
    struct Case {
        double h1;
        double f, low, centre, high, increment;
    };
    for (const Case& c : {
             Case{5.49, 13, 14.00000001, 14.20000001, 14.35000001, 0.02},  // 36 ft reflector
             Case{75.3 / 3.5, 3, 0, 0, 1, 0.02},                           // X = 3: no band row
             Case{75.3 / 7.2, 7, 7.00000001, 7.15000001, 7.30000001, 0.02},
             Case{75.3 / 9.5, 9, 7.00000001, 7.15000001, 7.30000001, 0.02},  // upper bound
             Case{75.3 / 10.5, 10, 10.00000001, 10.10000001, 10.20000001, 0.02},
             Case{75.3 / 28.2, 28, 28.00000001, 28.40000001, 28.80000001, 0.05},
             Case{0.52, 144, 144.0000001, 146.0000001, 148.0000001, 0.05},
         }) {
        BandSetup band;
        set_up_band(reflector(c.h1), band);
        EXPECT_EQ(band.frequency, c.f) << c.h1;
        EXPECT_EQ(band.low, c.low) << c.h1;
        EXPECT_EQ(band.centre, c.centre) << c.h1;
        EXPECT_EQ(band.high, c.high) << c.h1;
        EXPECT_EQ(band.increment, c.increment) << c.h1;
    }
}

TEST(BandSetupTest, CentreFrequencyChoosesTheBandWhenTheTripleIsEmpty) {
    BandSetup band;
    band.frequency = 50.3;
    band.centre = 50.2;
    band.increment = 0.1;
    set_up_band(reflector(5.49), band);
    EXPECT_EQ(band.band, 50.0);
    EXPECT_EQ(band.low, 50.00000001);
    EXPECT_EQ(band.high, 50.40000001);
    EXPECT_EQ(band.frequency, 50.3);  // an asked-for frequency stays
    EXPECT_EQ(band.increment, 0.1);   // so does an increment above 0

    // With the triple set, X keeps its value from the previous set-up.
    band.centre = 7.1;
    set_up_band(reflector(5.49), band);
    EXPECT_EQ(band.low, 50.00000001);

    // A loaded design resets F and the triple; without a row and with an
    // increment, the triple stays empty.
    reset_band_for_design(band);
    set_up_band(reflector(75.3 / 3.5), band);
    EXPECT_EQ(band.frequency, 3.0);
    EXPECT_EQ(band.low, 0.0);
    EXPECT_EQ(band.high, 0.0);
    EXPECT_EQ(band.increment, 0.1);
}

TEST(BandSetupTest, ZeroReflectorDividesByZero) {
    BandSetup band;
    EXPECT_THROW(set_up_band(reflector(0.0), band), yagi::RunTimeError);
}

}  // namespace
}  // namespace argelon::testing
