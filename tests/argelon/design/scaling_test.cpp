#include "argelon/design/scaling.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"

namespace argelon {
namespace {

yagi::DesignRecord three_element() {
    yagi::DesignRecord d;
    d.n = 3;
    d.element(1) = {"35.6", "0", ".875"};
    d.element(2) = {"33.5", "8.5", ".875"};
    d.element(3) = {"31.6", "17", "1.25"};
    return d;
}

TEST(ScalingTest, PositionsFollowTheFrequencyOrStayAsTyped) {
    yagi::DesignRecord d = three_element();
    scale_design(d, 983.573, {14.0, 21.0, 0.75, true});
    EXPECT_NEAR(yagi::value(d.element(2).position), 8.5 * 2 / 3, 1e-12);
    EXPECT_NEAR(yagi::value(d.element(3).position), 17.0 * 2 / 3, 1e-12);
    EXPECT_EQ(yagi::value(d.element(1).position), 0.0);
    // Every element gets the same new diameter.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(d.element(k).diameter, " .75");
    }
    // Lengths shrink roughly with the frequency.
    EXPECT_NEAR(yagi::value(d.element(1).length), 35.6 * 2 / 3, 0.5);

    yagi::DesignRecord kept = three_element();
    scale_design(kept, 983.573, {14.0, 21.0, 0.75, false});
    EXPECT_EQ(kept.element(2).position, "8.5");
    EXPECT_EQ(kept.element(3).position, "17");
}

TEST(ScalingTest, SameFrequencyAndDiameterKeepsTheLengths) {
    // Apart from the rounding of the old thickness ratio to a whole number.
    yagi::DesignRecord d = three_element();
    d.element(3).diameter = ".875";
    scale_design(d, 983.573, {14.2, 14.2, 0.875, true});
    EXPECT_NEAR(yagi::value(d.element(1).length), 35.6, 1e-3);
    EXPECT_NEAR(yagi::value(d.element(3).length), 31.6, 1e-3);
    EXPECT_NEAR(yagi::value(d.element(2).position), 8.5, 1e-12);
}

TEST(ScalingTest, ResonantElementsStayResonant) {
    // An element whose length in wavelengths is the resonant length of its own
    // thickness gets the resonant length of the new thickness (independent check of
    // the rule with rho = 1).
    const double f = 14.0;
    const double k = 983.573;
    const double ratio = 23605.752 / (f * 0.875);
    const double t1 = std::log10(std::nearbyint(ratio));
    yagi::DesignRecord d;
    d.n = 2;
    d.element(1) = {yagi::numtext(resonant_length(t1) * k / f), "0", ".875"};
    d.element(2) = {yagi::numtext(resonant_length(t1) * k / f), "8", ".875"};
    scale_design(d, k, {f, f, 2.0, true});
    const double t2 = std::log10(23605.752 / (f * 2.0));
    EXPECT_NEAR(yagi::value(d.element(1).length), resonant_length(t2) * k / f, 1e-9);
}

TEST(ScalingTest, ImpossibleRatiosAreRunTimeErrorsAndLeaveTheDesign) {
    yagi::DesignRecord d = three_element();
    d.element(2).diameter = "0";
    const yagi::DesignRecord before = d;
    EXPECT_THROW(scale_design(d, 983.573, {14.0, 21.0, 0.75, true}), yagi::RunTimeError);
    EXPECT_EQ(d.element(1).length, before.element(1).length);
    // A new diameter whose ratio puts the rule's divisor at zero (t = 678 / 861.6).
    const double d2 = 23605.752 / (21.0 * std::pow(10.0, 678.0 / 861.6));
    EXPECT_THROW(scale_design(d, 983.573, {14.0, 21.0, d2, true}), yagi::RunTimeError);
}

}  // namespace
}  // namespace argelon
