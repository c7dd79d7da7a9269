#include "skeldo/core/mounting.h"

#include <gtest/gtest.h>

#include "common/core/number_text.h"
#include "tests/skeldo/core/taper_fixtures.h"
#include "tests/support/run_time_error.h"

namespace skeldo {
namespace {

// The documented plate: 4 in wide, 0.25 in thick, on a 1.25 in first tube.
const Plate kPlate{0.25, 4.0, 1.25};

TEST(PlateTest, W6qhsIsTheMeanOfTheSameAreaAndTheSamePerimeterTubes) {
    // A = pi 1.25^2 / 4 + 1 (about 2.23), P = pi 1.25 + 8.5 (about 12.4):
    // about 2.82 in; digits by independent calculation.
    const double d = plate_diameter_w6qhs(kPlate);
    EXPECT_NEAR(d, 2.8197997274128594, 1e-12);
    EXPECT_EQ(yagi::format_mask("##.####", d), " 2.8198");
    EXPECT_EQ(equivalent_plate_diameter(kPlate, PlateAlgorithm::W6qhs), d);
}

TEST(PlateTest, W2pvOfTheSamePlate) {
    // a = 1, b = 0.625, P = 8.5, c = 2.3: M about 0.313, 2 e^M about 2.74 in;
    // digits by independent calculation.
    const double d = plate_diameter_w2pv(kPlate);
    EXPECT_NEAR(d, 2.7353863473691535, 1e-12);
    EXPECT_EQ(equivalent_plate_diameter(kPlate, PlateAlgorithm::W2pv), d);
    EXPECT_EQ(plate_diameter_line(d, skeldo_units('I')),
              "Use  2.7354 in. as Equiv. dia. of first section to compensate for plate");
}

TEST(PlateTest, ImpossiblePlatesAreRunTimeErrors) {
    // W2PV takes logarithms of a quarter of the width and of the tube radius.
    EXPECT_RUN_TIME_ERROR(plate_diameter_w2pv({0.25, 0.0, 1.25}), yagi::kIllegalFunctionCall);
    EXPECT_RUN_TIME_ERROR(plate_diameter_w2pv({0.25, 4.0, 0.0}), yagi::kIllegalFunctionCall);
    // W6QHS takes a 0 tube: the plate alone.
    EXPECT_GT(plate_diameter_w6qhs({0.25, 4.0, 0.0}), 0.0);
}

TEST(PlateTest, TheSectionTableOffersADiameterThatRoundsToANonzeroInteger) {
    EXPECT_TRUE(offers_plate_diameter(2.74));
    EXPECT_TRUE(offers_plate_diameter(0.51));
    EXPECT_FALSE(offers_plate_diameter(0.5));  // halves go to the even integer, 0
    EXPECT_FALSE(offers_plate_diameter(0.0));
    EXPECT_TRUE(offers_plate_diameter(1.5));
}

TEST(ThroughBoomTest, SubtractsAShareOfTheBoomAndAddsTheBoomToTheTotal) {
    // 0.35 as single precision.
    EXPECT_EQ(through_boom_subtraction(1.25), static_cast<double>(0.35f) * 1.25);
    // 0.35 as single precision is just below 0.35: 0.35 x 1.25 shows as 0.437.
    EXPECT_EQ(through_boom_reminder(1.25, skeldo_units('I')),
              "Subtract 0.437 in. to first section to compensate for  1.25 in. boom");
    EXPECT_EQ(through_boom_reminder(2.0, skeldo_units('C')),
              "Subtract 0.700 Cm. to first section to compensate for  2.00 Cm. boom");

    // Units "E": half-length 2.9 m -> 2.9 x 6.561679 ft; a 2 in boom adds
    // 2 x 0.0833333333333 ft.
    TaperTable t = test::worked_example();
    const double physical = 2.9 * static_cast<double>(6.561679f);
    EXPECT_NEAR(end_to_end_length(t, 1, 2.0), physical, 1e-13);
    t.element(1).through_boom = true;
    EXPECT_NEAR(end_to_end_length(t, 1, 2.0), physical + 2.0 * 0.0833333333333, 1e-13);
}

TEST(PlateTest, ReminderForThePlateSection) {
    EXPECT_EQ(plate_reminder(0.05, skeldo_units('E')),
              "REMEMBER: Subtract 0.0500 ft. from first tube section");
}

}  // namespace
}  // namespace skeldo
