#include "argelon/engine/far_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "argelon/engine/analysis.h"
#include "platform/system/run_time_error.h"
#include "tests/argelon/engine/engine_test_designs.h"
#include "tests/support/run_time_error.h"

namespace argelon::testing {
namespace {

// 3.0103 dB, twice the power; the engine's log10 factor 0.434294481 moves the
// figures by about 1e-8 dB.
const double kTwoDb = 10.0 * std::log10(2.0);
constexpr double kLogTolerance = 1e-7;

class FarFieldTest : public ::testing::Test {
  protected:
    void analyse_design(const yagi::EngineGeometry& g, double f) {
        forward_ = analyse(g, f, work_).forward;
    }
    PatternSample at(double a, double b, double swept, const StackSettings& stack, int summed) {
        return pattern_sample(work_.field, stack, SampleDirection{a, b, swept}, summed);
    }
    AnalysisWorkspace work_;
    PatternSample forward_;
};

TEST_F(FarFieldTest, LoneHalfWaveDipoleHasTheDipoleGain) {
    // A driven half-wave dipole with its partner 1e5 wavelengths away: with the
    // current 1/Z the gain is 10 log10(120 g^2 / R) for g = (1 - cos kh)/sin kh
    // (independent calculation), the textbook 2.15 dBi.
    const double f = 14.2;
    const double lambda = shortened_wavelength(f);
    analyse_design(geometry_of({{lambda / 4, 0.0, 0.001}, {lambda / 4, 1e5 * lambda, 0.001}}), f);
    const SelfImpedance alone = self_impedance(lambda / 4, 0.001, f);
    const double kh = alone.wave_number * lambda / 4;
    const double g = (1 - std::cos(kh)) / std::sin(kh);
    EXPECT_NEAR(forward_.gain_dbi, 10 * std::log10(120 * g * g / alone.z.re), 1e-4);
    EXPECT_NEAR(forward_.gain_dbi, 2.15, 0.01);
}

TEST_F(FarFieldTest, ForwardSampleIsTheSampleStraightAhead) {
    analyse_design(three_element_yagi(), 14.2);
    const PatternSample s = at(0.0, 0.0, 0.0, StackSettings{}, 1);
    EXPECT_EQ(s.gain_dbi, forward_.gain_dbi);
    EXPECT_EQ(s.fb_db, forward_.fb_db);
    EXPECT_GT(forward_.gain_dbi, 6.0);  // a working 3-element Yagi
    EXPECT_GT(forward_.fb_db, 5.0);
}

TEST_F(FarFieldTest, AlongTheElementsTheSampleIsTheFloor) {
    // 90/57.29577951 misses a right angle by about 1e-10: every element factor
    // is 0 and the gain is the floor 20 log10(1E-6), F/B 0.
    analyse_design(three_element_yagi(), 14.2);
    const PatternSample s = at(to_radians(90), 0.0, 90, StackSettings{}, 1);
    EXPECT_NEAR(s.gain_dbi, -120.0, 1e-6);
    EXPECT_EQ(s.fb_db, 0.0);
}

TEST_F(FarFieldTest, SymmetricDesignHasNoFrontToBack) {
    // Equal elements at equal distances from the driven element: the outer two
    // carry equal currents, so the forward and rearward sums have the same size.
    analyse_design(geometry_of({{5.1, 0.0, 0.01}, {5.1, 2.5, 0.01}, {5.1, 5.0, 0.01}}), 14.2);
    EXPECT_NEAR(forward_.fb_db, 0.0, 1e-9);
}

TEST_F(FarFieldTest, GroundImageDoublesTheFieldAtTheFirstLobe) {
    // One Yagi 1 wavelength high: 2 sin(2 pi H sin b) peaks at sin b = 0.25
    // (14.5 degrees), where the field doubles: +6.02 dB against free space.
    analyse_design(three_element_yagi(), 14.2);
    StackSettings ground;
    ground.ground = true;
    ground.heights[1] = 1.0;
    const double b = std::asin(0.25);
    const PatternSample free = at(0.0, b, 0.0, StackSettings{}, 1);
    const PatternSample over = at(0.0, b, 0.0, ground, 1);
    EXPECT_NEAR(over.gain_dbi - free.gain_dbi, 20 * std::log10(2.0), 1e-6);

    // At the horizon every image factor is 0, replaced by 1E-10: very low, no error.
    const PatternSample horizon = at(0.0, 0.0, 0.0, ground, 1);
    EXPECT_LT(horizon.gain_dbi, free.gain_dbi - 150.0);
}

TEST_F(FarFieldTest, YagisOverGroundSumTheirOwnImages) {
    analyse_design(three_element_yagi(), 14.2);
    const double b = to_radians(20);
    const PatternSample free = at(0.0, b, 0.0, StackSettings{}, 1);
    StackSettings two;
    two.ground = true;
    two.count = 2;
    two.heights[1] = 0.7;
    two.heights[2] = 1.3;
    // Field = free field x (image 1 + image 2) / 2, plus 10 log10(2) for two Yagis.
    const auto image = [b](double h) { return 2 * std::sin(6.283185308 * h * std::sin(b)); };
    const PatternSample s = at(0.0, b, 0.0, two, 2);
    EXPECT_NEAR(s.gain_dbi,
                free.gain_dbi + 20 * std::log10(std::fabs(image(0.7) + image(1.3)) / 2) + kTwoDb,
                1e-6);
    // Two at the same height: +3.01 dB.
    two.heights[2] = 0.7;
    const StackSettings one{1, true, 0.0, {0.0, 0.7}};
    EXPECT_NEAR(at(0.0, b, 0.0, two, 2).gain_dbi - at(0.0, b, 0.0, one, 1).gain_dbi, kTwoDb,
                kLogTolerance);
}

TEST_F(FarFieldTest, StackingTwoYagisInFreeSpace) {
    analyse_design(three_element_yagi(), 14.2);
    StackSettings stack;
    stack.count = 2;
    stack.spacing = 2.0;
    // Straight ahead the array factor is 1: 3.01 dB more than one Yagi.
    EXPECT_NEAR(at(0.0, 0.0, 0.0, stack, 1).gain_dbi - forward_.gain_dbi, kTwoDb, kLogTolerance);

    // 1.5 wavelengths apart the first null lies where 2 pi 1.5 sin(angle) = pi,
    // sin(angle) = 1/3 (19.47 degrees), the sine taken of the angle in radians.
    stack.spacing = 1.5;
    const double null_degrees = std::asin(1.0 / 3.0) * kDegreesPerRadian;
    const double b = to_radians(null_degrees);
    const PatternSample single = at(0.0, b, 0.0, StackSettings{}, 1);
    EXPECT_LT(at(0.0, b, null_degrees, stack, 1).gain_dbi, single.gain_dbi - 100.0);
    // Off the null, 30 degrees: psi = 1.5 pi, array factor 1/sqrt(2) cancelling
    // the 3.01 dB of the second Yagi.
    const PatternSample off = at(0.0, to_radians(30), 30, stack, 1);
    EXPECT_NEAR(off.gain_dbi, at(0.0, to_radians(30), 30, StackSettings{}, 1).gain_dbi, 1e-6);
}

TEST_F(FarFieldTest, FaultsRaiseTheRunTimeError) {
    analyse_design(three_element_yagi(), 14.2);
    struct Case {
        const char* what;
        StackSettings stack;
        int summed;
        int error;
    };
    const Case cases[] = {
        {"stack count 0", StackSettings{0, false, 0.0, {}}, 1, yagi::kIllegalFunctionCall},
        {"nine Yagis over ground", StackSettings{9, true, 0.0, {}}, 9, 9},
    };
    for (const Case& c : cases) {
        EXPECT_RUN_TIME_ERROR(at(0.0, 0.3, 17, c.stack, c.summed), c.error) << c.what;
    }

    FarField no_drive = work_.field;
    no_drive.re_i2 = 0.0;
    EXPECT_THROW(forward_sample(no_drive), yagi::RunTimeError);

    // k h cos a a whole multiple of pi: the element factor divides by zero.
    FarField whole = work_.field;
    whole.kh[3] = std::numbers::pi;
    ElementFactors factors;
    EXPECT_THROW(element_factors(whole, 1.0, factors), yagi::RunTimeError);
}

}  // namespace
}  // namespace argelon::testing
