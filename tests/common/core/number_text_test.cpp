#include "common/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/system/run_time_error.h"

namespace yagi {
namespace {

struct NumtextCase {
    double x;
    bool single;
    const char* expected;
};

class NumtextTest : public ::testing::TestWithParam<NumtextCase> {};

TEST_P(NumtextTest, FormsTheNumberText) {
    const NumtextCase& c = GetParam();
    EXPECT_EQ(c.single ? numtext_single(c.x) : numtext(c.x), c.expected) << "x = " << c.x;
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, NumtextTest,
    ::testing::Values(
        NumtextCase{5, false, " 5"}, NumtextCase{0, false, " 0"},
        NumtextCase{-1.25, false, "-1.25"}, NumtextCase{0.5, false, " .5"},
        NumtextCase{-0.5, false, "-.5"}, NumtextCase{14.2, false, " 14.2"},
        NumtextCase{100, false, " 100"},
        // A single-precision constant widened to double shows its noise in 16 digits
        // and none in 7.
        NumtextCase{static_cast<double>(0.3048f), false, " .3048000037670135"},
        NumtextCase{static_cast<double>(0.3048f), true, " .3048"},
        NumtextCase{1.0 / 3.0, false, " .3333333333333333"},
        NumtextCase{1.0 / 3.0, true, " .3333333"}, NumtextCase{2.0 / 3.0, true, " .6666667"},
        NumtextCase{1234567, true, " 1234567"}, NumtextCase{12345678, true, " 1.234568E+07"},
        NumtextCase{1234567890123456.0, false, " 1234567890123456"},
        NumtextCase{1e16, false, " 1D+16"}, NumtextCase{1e-7, true, " 1E-07"},
        NumtextCase{1e-7, false, " 1D-07"}, NumtextCase{-0.005, true, "-5E-03"},
        NumtextCase{0.01, true, " .01"}, NumtextCase{7.150000095367432, true, " 7.15"},
        NumtextCase{2.5e-10, false, " 2.5D-10"}));

TEST(NumtextTest, NonFiniteIsAnOverflow) {
    EXPECT_THROW(numtext(std::numeric_limits<double>::infinity()), RunTimeError);
    EXPECT_THROW(numtext(std::nan("")), RunTimeError);
    EXPECT_THROW(numtext_single(1e300), RunTimeError);
}

struct ValueCase {
    const char* text;
    double expected;
};

class ValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTest, TakesTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(value(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueTest,
                         ::testing::Values(ValueCase{"", 0}, ValueCase{"   ", 0},
                                           ValueCase{"  12.5abc", 12.5}, ValueCase{"-.5", -0.5},
                                           ValueCase{"+3", 3}, ValueCase{"1.5E3", 1500},
                                           ValueCase{"2D-2", 0.02}, ValueCase{"2d+1", 20},
                                           ValueCase{"abc", 0}, ValueCase{"1E", 1},
                                           ValueCase{"7..5", 7}, ValueCase{".", 0},
                                           ValueCase{"   0.00000", 0}, ValueCase{"5.6", 5.6}));

TEST(ValueTest, ANumberTooLargeForADoubleIsAnOverflow) {
    EXPECT_THROW(value("1E999"), RunTimeError);
    EXPECT_DOUBLE_EQ(value("1E-999"), 0.0);
}

struct MaskCase {
    const char* mask;
    std::vector<double> values;
    const char* expected;
};

class MaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskTest, FormatsThroughTheMask) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(format_mask(c.mask, c.values), c.expected) << "mask \"" << c.mask << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskTest,
    ::testing::Values(
        MaskCase{"#####.#####", {36.5}, "   36.50000"}, MaskCase{"#####.#####", {0}, "    0.00000"},
        MaskCase{"#####.#####", {-4.5}, "   -4.50000"},
        // Rounded to the nearest 5-decimal value, halves away from zero as typed.
        MaskCase{"#####.#####", {1.234565}, "    1.23457"},
        MaskCase{"#####.#####", {1.2345649}, "    1.23456"},
        MaskCase{"#####.#####", {-1.234565}, "   -1.23457"},
        MaskCase{"#####.#####", {99999.999994}, "99999.99999"},
        MaskCase{"#####.#####", {99999.999996}, "%100000.00000"},
        MaskCase{"#####.#####", {-9999.5}, "-9999.50000"},
        MaskCase{"#####.#####", {-10000}, "%-10000.00000"}, MaskCase{"##.##", {0.5}, " 0.50"},
        MaskCase{"#.##", {0.5}, "0.50"}, MaskCase{"#.##", {-0.5}, "-.50"},
        MaskCase{".##", {0.5}, ".50"}, MaskCase{"##.##", {123.456}, "%123.46"},
        MaskCase{"###", {2.5}, "  3"}, MaskCase{"##", {9.5}, "10"}, MaskCase{"##", {99.5}, "%100"},
        MaskCase{"##.###", {-12.5}, "%-12.500"}, MaskCase{"####.##", {2.675}, "   2.68"},
        MaskCase{"LAST DIRECTOR  = ###.## FT  = ####.# IN. = ####.# CM",
                 {12.345, 148.14, 376.3},
                 "LAST DIRECTOR  =  12.35 FT  =  148.1 IN. =  376.3 CM"},
        MaskCase{"D.E.  =========|=========    ####.##    ",
                 {123.4},
                 "D.E.  =========|=========     123.40    "},
        MaskCase{"GAIN              = ##.# dBi", {7.25}, "GAIN              =  7.3 dBi"},
        // A field without a value ends the text.
        MaskCase{"A = ##.# B = ##.#", {1}, "A =  1.0 B = "}));

}  // namespace
}  // namespace yagi
