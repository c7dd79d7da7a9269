#include "argelon/design/scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"
#include "tests/support/case_name.h"
#include "tests/support/run_time_error.h"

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

// The old ratio 23605.752 / (f2 D1) = 23605.752 / (f1 D) is held in 16 bits.
double diameter_for_ratio(double f1, double ratio) {
    return 23605.752 / (f1 * ratio);
}

TEST(ScalingTest, ARatioThatFitsSixteenBitsScales) {
    yagi::DesignRecord d = three_element();
    d.element(2).diameter = yagi::numtext(diameter_for_ratio(14.0, 32767.4));  // rounds to 32767
    scale_design(d, 983.573, {14.0, 21.0, 0.75, true});
    EXPECT_GT(yagi::value(d.element(2).length), 0.0);
}

struct ImpossibleCase {
    std::string name;
    std::string diameter;  // element 2's
    double new_diameter;
};

class ImpossibleScaling : public ::testing::TestWithParam<ImpossibleCase> {};

TEST_P(ImpossibleScaling, OverflowsAndLeavesTheDesign) {
    const ImpossibleCase& c = GetParam();
    yagi::DesignRecord d = three_element();
    d.element(2).diameter = c.diameter;
    const yagi::DesignRecord before = d;
    EXPECT_RUN_TIME_ERROR(scale_design(d, 983.573, {14.0, 21.0, c.new_diameter, true}),
                          yagi::kOverflow);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(d.element(k).length, before.element(k).length);
        EXPECT_EQ(d.element(k).position, before.element(k).position);
        EXPECT_EQ(d.element(k).diameter, before.element(k).diameter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scaling, ImpossibleScaling,
    ::testing::Values(
        // 32767.6 rounds to 32768, one past the largest 16-bit whole number.
        ImpossibleCase{"RatioPastSixteenBits", yagi::numtext(diameter_for_ratio(14.0, 32767.6)),
                       0.75},
        // A very thin element at a low frequency: ratio 23605.752 / (14 x .01).
        ImpossibleCase{"VeryThinElement", ".01", 0.75},
        // No diameter, no ratio.
        ImpossibleCase{"ZeroDiameter", "0", 0.75},
        // A new diameter whose ratio puts the rule's divisors 861.6 t - 678 and
        // 430.8 t - 339 at zero (t = 678 / 861.6 = 339 / 430.8).
        ImpossibleCase{"VanishingDivisor", ".875",
                       23605.752 / (21.0 * std::pow(10.0, 678.0 / 861.6))}),
    yagi::test::CaseName{});

}  // namespace
}  // namespace argelon
