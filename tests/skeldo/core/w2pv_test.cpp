#include "skeldo/core/w2pv.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/number_text.h"
#include "tests/skeldo/core/taper_fixtures.h"
#include "tests/support/run_time_error.h"

namespace skeldo {
namespace {

using test::inch_radius;
using test::one_element;
using test::worked_example;

TEST(W2pvTest, OneSectionOfTheReferenceDiameterGivesTwiceItsLength) {
    // R = 1 for the only section, so it contributes exactly its own length.
    for (Algorithm a : {Algorithm::Original, Algorithm::Modified}) {
        TaperTable t = one_element('M', 14.2, {{2.5, 0.875}}, 0.875, a);
        const double half = w2pv_equivalent(t, 1);
        EXPECT_EQ(half, 2.5);
        store_equivalent(t, 1, half);
        EXPECT_EQ(yagi::value(t.element(1).equivalent_length_text), 5.0);
    }
}

struct WorkedCase {
    Algorithm algorithm;
    double half_length_m;
    double total_ft;
    double wavelengths;
};

TEST(W2pvTest, WorkedExampleByBothAlgorithms) {
    // The documented example (about 2.87 m / 18.8 ft / 0.272 wavelengths original,
    // 2.86 m / 18.8 ft / 0.271 modified); the digits are an independent
    // double-precision calculation of the same formulas with the same
    // single-precision constants.
    const WorkedCase cases[] = {
        {Algorithm::Original, 2.8704651775390317, 18.835070749643258, 0.2719250890935326},
        {Algorithm::Modified, 2.8621607711028534, 18.780579901266787, 0.271138395536789},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(std::string(method_name(c.algorithm)));
        TaperTable t = worked_example(c.algorithm);
        const double half = w2pv_equivalent(t, 1);
        EXPECT_NEAR(half, c.half_length_m, 1e-12);
        store_equivalent(t, 1, half);
        const TaperElement& e = t.element(1);
        EXPECT_NEAR(yagi::value(e.equivalent_length_text), c.total_ft, 1e-11);
        EXPECT_NEAR(e.length_wavelengths, c.wavelengths, 1e-12);
        // The reference diameter in inches.
        EXPECT_EQ(e.diameter_text, " .875");
    }
}

TEST(W2pvTest, TheTipOfTheReferenceDiameterContributesItsOwnLength) {
    // The worked element is its inner section's contribution, computed here
    // from the formula, plus exactly the tip's 2.4 m.
    for (Algorithm a : {Algorithm::Original, Algorithm::Modified}) {
        const TaperTable t = worked_example(a);
        const double k = w2pv_constant(a);
        const auto z = [&](double r) {
            return k * std::log(t.wavelength / r) - 33.900001525878906;
        };
        const double ratio = z(inch_radius(1.25)) / z(inch_radius(0.875));
        const double angle = 3.141592654 * 0.5 / (2.0 * 2.9);
        const double weight = std::sin(2.0 * angle) / (2.0 * angle);
        const double inner =
            0.5 * ((ratio + 1.0 / ratio) / 2.0 + (ratio - 1.0 / ratio) * weight / 2.0);
        EXPECT_NEAR(w2pv_equivalent(t, 1) - inner, 2.4, 1e-14) << method_name(a);
    }
}

TEST(W2pvTest, InchUnitsGiveTheTotalInInches) {
    // 6.561679 x 12 per metre of half-length.
    TaperTable t = one_element('I', 14.2, {{1.0, 0.875}});
    store_equivalent(t, 1, 1.0);
    EXPECT_DOUBLE_EQ(yagi::value(t.element(1).equivalent_length_text),
                     static_cast<double>(6.561679f) * 12.0);
    TaperTable feet = one_element('E', 14.2, {{1.0, 0.875}});
    store_equivalent(feet, 1, 1.0);
    EXPECT_DOUBLE_EQ(yagi::value(feet.element(1).equivalent_length_text),
                     static_cast<double>(6.561679f));
}

TEST(W2pvTest, AShortFirstSectionWeighsAlmostOne) {
    // sin(2t)/(2t) -> 1 as t -> 0: a 1 mm first section of 1.25 in tube
    // contributes about R x 1 mm (the thick section's ratio below 1).
    const double wavelength = 299.7929 / 14.2;
    const Section tiny[] = {{0.001, inch_radius(1.25)}, {2.4, inch_radius(0.875)}};
    const double k = w2pv_constant(Algorithm::Original);
    const double with_tiny = w2pv_equivalent(tiny, wavelength, inch_radius(0.875), k);
    const auto z = [&](double r) { return k * std::log(wavelength / r) - 33.900001525878906; };
    const double ratio = z(inch_radius(1.25)) / z(inch_radius(0.875));
    // The tip's own contribution is its length (R = 1); the first adds ~R x 1 mm.
    EXPECT_NEAR(with_tiny - 2.4, ratio * 0.001, 1e-8);
}

TEST(W2pvTest, ZeroDiametersAndEmptySectionsAreDivisionsByZero) {
    TaperTable zero_diameter = one_element('E', 14.2, {{0.5, 0.0}, {2.4, 0.875}});
    EXPECT_RUN_TIME_ERROR(w2pv_equivalent(zero_diameter, 1), yagi::kDivisionByZero);
    TaperTable zero_reference = worked_example();
    zero_reference.reference_radius = 0.0;
    EXPECT_RUN_TIME_ERROR(w2pv_equivalent(zero_reference, 1), yagi::kDivisionByZero);
    TaperTable empty_first = one_element('E', 14.2, {{0.0, 1.25}, {2.4, 0.875}});
    EXPECT_RUN_TIME_ERROR(w2pv_equivalent(empty_first, 1), yagi::kDivisionByZero);
    TaperTable no_length = one_element('E', 14.2, {{0.0, 1.25}, {0.0, 0.875}});
    EXPECT_RUN_TIME_ERROR(w2pv_equivalent(no_length, 1), yagi::kDivisionByZero);
    TaperTable none = one_element('E', 14.2, {});
    EXPECT_RUN_TIME_ERROR(w2pv_equivalent(none, 1), yagi::kDivisionByZero);
    // A negative diameter is a logarithm of a negative number.
    TaperTable negative = one_element('E', 14.2, {{0.5, -1.25}, {2.4, 0.875}});
    EXPECT_RUN_TIME_ERROR(w2pv_equivalent(negative, 1), yagi::kIllegalFunctionCall);
}

TEST(DiameterRescaleTest, TheReferenceDiameterKeepsTheLength) {
    // Equal radii: within about one part in ten million (the two constants
    // 23605.7 and 23605.752 differ slightly).
    for (double f : {7.15, 14.2, 28.4, 146.0}) {
        const double wavelength = 299.7929 / f;
        const Section s{0.24 * wavelength, inch_radius(0.875)};
        const double half = diameter_rescale(s, f, wavelength, inch_radius(0.875));
        EXPECT_NEAR(half / s.length, 1.0, 2e-7) << f << " MHz";
        EXPECT_NE(half, s.length) << "the two constants should differ";
    }
}

TEST(DiameterRescaleTest, AThickerElementBecomesLongerAtTheThinnerReference) {
    // A thick element is resonant shorter than a thin one: rescaled to the
    // thinner reference it must come out longer.
    const double f = 14.2;
    const double wavelength = 299.7929 / f;
    const Section thick{2.5, inch_radius(2.0)};
    EXPECT_GT(diameter_rescale(thick, f, wavelength, inch_radius(0.875)), 2.5);
    const Section thin{2.5, inch_radius(0.5)};
    EXPECT_LT(diameter_rescale(thin, f, wavelength, inch_radius(0.875)), 2.5);
}

TEST(DiameterRescaleTest, ZeroAndNegativeValuesAreRunTimeErrors) {
    const double wavelength = 299.7929 / 14.2;
    EXPECT_RUN_TIME_ERROR(diameter_rescale({2.5, 0.0}, 14.2, wavelength, inch_radius(0.875)),
                          yagi::kDivisionByZero);
    EXPECT_RUN_TIME_ERROR(
        diameter_rescale({0.0, inch_radius(1)}, 14.2, wavelength, inch_radius(0.875)),
        yagi::kDivisionByZero);
    EXPECT_RUN_TIME_ERROR(
        diameter_rescale({2.5, -inch_radius(1)}, 14.2, wavelength, inch_radius(0.875)),
        yagi::kIllegalFunctionCall);
}

}  // namespace
}  // namespace skeldo
