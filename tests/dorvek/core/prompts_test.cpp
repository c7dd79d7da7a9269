/*
 * Checks the text and range logic behind the design prompts without a screen. The tests cover hint
 * and prompt strings for each unit, and the checks that take values already in wavelengths (gain
 * in dBd). They cover the accept_* functions that convert a typed value and snap it to a limit
 * when it matches the rounded limit the hint showed. They also cover the confirmation window texts
 * and their columns, and how Enter repeats the last accepted entry.
 */
#include "dorvek/core/prompts.h"

#include <gtest/gtest.h>

#include "dorvek/core/gain_boom.h"

namespace dorvek {
namespace {

TEST(PromptTextTest, HintsAt144MHzInInches) {
    // One wavelength at 144 MHz is 11802.9 / 144 = 81.965 in: booms from
    // round(180.32 + 0.5) = 181 to round(3196.6) = 3197 in, a boom diameter up to
    // 0.075 x 81.965 = 6.147 in, elements from 0.082 to 1.639 in.
    EXPECT_EQ(boom_length_hint(144, Units::Inches), " 181 to 3197 in.");
    // The prompt wraps the hint's numbers in brackets without the hint's leading space.
    EXPECT_EQ(boom_length_prompt(144, Units::Inches), "Enter Boom Length (181 to 3197 in.)");
    EXPECT_EQ(boom_diameter_prompt(144, Units::Inches), "Enter Boom Diameter (max. = 6.147 in.)");
    // The hint drops the leading zero of 0.082, while the prompt writes it.
    EXPECT_EQ(element_diameter_hint(144, Units::Inches), " .082 to 1.639");
    EXPECT_EQ(element_diameter_prompt(144, Units::Inches), "Element Diameter (0.082 to 1.639 in.)");
}

TEST(PromptTextTest, HintsInCentimetresAndWavelengths) {
    // 29979.3 / 144 = 208.19 cm: 459 to 8119 cm, 15.614 cm, 0.208 to 4.164 cm.
    EXPECT_EQ(boom_length_prompt(144, Units::Centimetres), "Enter Boom Length (459 to 8119 cm)");
    EXPECT_EQ(boom_diameter_prompt(144, Units::Centimetres),
              "Enter Boom Diameter (max. = 15.614 cm)");
    EXPECT_EQ(element_diameter_prompt(144, Units::Centimetres),
              "Element Diameter (0.208 to 4.164 cm)");
    // In wavelengths the prompts show the fixed limits whatever the frequency.
    EXPECT_EQ(boom_length_prompt(144, Units::Wavelengths), "Enter Boom Length (2.2-39 WL)");
    EXPECT_EQ(boom_diameter_prompt(144, Units::Wavelengths),
              "Enter Boom Diameter (max. = 0.075 WL)");
    EXPECT_EQ(element_diameter_prompt(144, Units::Wavelengths),
              "Element Diameter (0.001 to 0.02 WL)");
    // The gain prompt keeps a trailing space.
    EXPECT_EQ(kGainPrompt, "Enter Antenna Gain (13.9 to 23.7 dBi) ");
}

struct LimitCase {
    const char* what;
    // The check takes the value already converted: wavelengths for the sizes, dBd for the gain.
    bool (*check)(double);
    double value;
    bool accepted;
};

class LimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitTest, TypedLimitsPass) {
    const LimitCase& c = GetParam();
    EXPECT_EQ(c.check(c.value), c.accepted) << c.what << " " << c.value;
}

// The cases pin each edge. A boom of 2.1999 passes and 2.1998 fails, while 39.001 fails. A gain of
// 21.561 dBd passes and 21.562 fails, against 23.7 - 2.14 = 21.56. An element of 0.000999 passes
// and 0.000998 fails. Any frequency above zero passes.
INSTANTIATE_TEST_SUITE_P(
    Limits, LimitTest,
    ::testing::Values(LimitCase{"boom", boom_length_accepted, 2.2, true},
                      LimitCase{"boom", boom_length_accepted, 2.1999, true},
                      LimitCase{"boom", boom_length_accepted, 2.1998, false},
                      LimitCase{"boom", boom_length_accepted, 39, true},
                      LimitCase{"boom", boom_length_accepted, 39.001, false},
                      LimitCase{"boom", boom_length_accepted, 0, false},
                      // Gains are checked in dBd, the entry less 2.14.
                      LimitCase{"gain", gain_accepted, 13.9 - kDbiOverDbd, true},
                      LimitCase{"gain", gain_accepted, 23.7 - kDbiOverDbd, true},
                      LimitCase{"gain", gain_accepted, 21.561, true},
                      LimitCase{"gain", gain_accepted, 21.562, false},
                      LimitCase{"gain", gain_accepted, 23.71 - kDbiOverDbd, false},
                      LimitCase{"gain", gain_accepted, 13.89 - kDbiOverDbd, false},
                      LimitCase{"boom diameter", boom_diameter_accepted, 0.075, true},
                      LimitCase{"boom diameter", boom_diameter_accepted, 0.0751, false},
                      LimitCase{"boom diameter", boom_diameter_accepted, 0, false},
                      LimitCase{"boom diameter", boom_diameter_accepted, -0.01, false},
                      LimitCase{"element diameter", element_diameter_accepted, 0.02, true},
                      LimitCase{"element diameter", element_diameter_accepted, 0.001, true},
                      LimitCase{"element diameter", element_diameter_accepted, 0.000999, true},
                      LimitCase{"element diameter", element_diameter_accepted, 0.0201, false},
                      LimitCase{"element diameter", element_diameter_accepted, 0.020001, false},
                      LimitCase{"element diameter", element_diameter_accepted, 0.000998, false},
                      LimitCase{"frequency", frequency_accepted, 0, false},
                      LimitCase{"frequency", frequency_accepted, -144, false},
                      LimitCase{"frequency", frequency_accepted, 0.001, true}));

// 1.639 x 144 / 11802.9 = 0.019996 passes; 1.64 gives 0.020008 and fails.
TEST(LimitTest, LimitsTypedInOtherUnits) {
    // 0.02 wavelengths at 144 MHz typed as the hint's 1.639 in (0.019996 wavelengths).
    EXPECT_TRUE(element_diameter_accepted(to_wavelengths(1.639, 144, Units::Inches)));
    EXPECT_FALSE(element_diameter_accepted(to_wavelengths(1.64, 144, Units::Inches)));
    // The boom hint's lower end, 181 in, is 2.208 wavelengths.
    EXPECT_TRUE(boom_length_accepted(to_wavelengths(181, 144, Units::Inches)));
    // 180 in is 2.196 wavelengths, below the 2.2 minimum.
    EXPECT_FALSE(boom_length_accepted(to_wavelengths(180, 144, Units::Inches)));
}

TEST(ShownLimitTest, AValueTypedAsTheHintShowsALimitIsThatLimit) {
    // 144 MHz in inches: the longest boom, 39 x 81.965 = 3196.6 in, shows as 3197.
    EXPECT_EQ(accept_boom_length(3197, 144, Units::Inches), 39.0);
    EXPECT_EQ(accept_boom_length(3198, 144, Units::Inches), std::nullopt);
    // 3196.7 is just past the real limit and is not the shown 3197, so it is refused.
    EXPECT_EQ(accept_boom_length(3196.7, 144, Units::Inches), std::nullopt);
    // A value inside the range is converted plainly: value x frequency / 11802.9f.
    EXPECT_DOUBLE_EQ(accept_boom_length(3196, 144, Units::Inches).value(),
                     3196 * 144 / static_cast<double>(11802.9f));
    EXPECT_EQ(accept_boom_length(180, 144, Units::Inches), std::nullopt);
    // 143.24 MHz: one wavelength is 82.399 in; 0.001 of it shows as .082, which
    // is 0.000995 wavelength, below the check's 0.000999.
    EXPECT_EQ(element_diameter_prompt(143.24, Units::Inches),
              "Element Diameter (0.082 to 1.648 in.)");
    // 0.082 in at 143.24 MHz is only 0.000995 wavelength, below the check, but it equals the shown
    // lower limit and so becomes exactly 0.001.
    EXPECT_EQ(accept_element_diameter(0.082, 143.24, Units::Inches), 0.001);
    EXPECT_EQ(accept_element_diameter(0.0821, 143.24, Units::Inches), std::nullopt);
    // 144.06 MHz: 0.02 x 81.930 = 1.6386 in shows as 1.639.
    EXPECT_EQ(accept_element_diameter(1.639, 144.06, Units::Inches), 0.02);
    // 143.994 MHz: 0.075 x 81.968 = 6.1476 in shows as 6.148.
    EXPECT_EQ(boom_diameter_prompt(143.994, Units::Inches),
              "Enter Boom Diameter (max. = 6.148 in.)");
    // 6.148 in is a little over 0.075 x 81.968 = 6.1476 in, but it matches the shown maximum and
    // so becomes 0.075.
    EXPECT_EQ(accept_boom_diameter(6.148, 143.994, Units::Inches), 0.075);
    EXPECT_EQ(accept_boom_diameter(0, 143.994, Units::Inches), std::nullopt);
    // In wavelengths the limits are typed as they are.
    EXPECT_EQ(accept_element_diameter(0.02, 144, Units::Wavelengths), 0.02);
    EXPECT_EQ(accept_boom_length(39.0001, 144, Units::Wavelengths), std::nullopt);
    // The gain is typed in dBi and returned in dBd: 13.9 - 2.14 = 11.76.
    EXPECT_NEAR(accept_gain(13.9).value(), 11.76, 1e-6);
    EXPECT_EQ(accept_gain(23.71), std::nullopt);
}

TEST(ConfirmationTest, TheWindowsTexts) {
    // 10 wavelengths: G_d = 17.006, shown as 17.0 + 2.14 = 19.14 dBi.
    const std::string t = max_gain_message(gain_from_boom(10));
    // The gain is rounded to one decimal in dBd (17.0) before 2.14 is added.
    EXPECT_EQ(t, " Theoretical Max Gain =  19.14 dBi");
    // 34 characters: h = 17, columns 23 to 58.
    EXPECT_EQ(confirmation_columns(t).first, 23);
    EXPECT_EQ(confirmation_columns(t).last, 58);
    // 13.9 dBi asks for 2.128 wavelengths, shown whole: 2 WL.
    const double boom = boom_from_gain(13.9 - kDbiOverDbd);
    EXPECT_EQ(boom_length_message(boom, 144, Units::Wavelengths),
              "  Theoretical Boom Length =  2 WL");
    // In inches 2.128 x 81.965 = 174.4 in.
    EXPECT_EQ(boom_length_message(boom, 144, Units::Inches),
              "  Theoretical Boom Length =  174 in.");
}

TEST(EnterAnswerTest, EnterRepeatsTheLastAcceptedEntry) {
    EXPECT_EQ(entry_or_last(kEnterAnswer, "18.5"), "18.5");
    EXPECT_EQ(entry_or_last("17", "18.5"), "17");
    // On the very first prompt there is no last entry: Enter stays Enter (value 0).
    EXPECT_EQ(entry_or_last(kEnterAnswer, ""), kEnterAnswer);
    EXPECT_EQ(entry_or_last(kEnterAnswer, "0"), kEnterAnswer);
    EXPECT_EQ(frequency_answer(kEnterAnswer, 144), 144);
    // The last frequency is kept only if it does not round to 0; 0.4 gives 0.
    EXPECT_EQ(frequency_answer(kEnterAnswer, 0.4), 0);  // rounds to 0: not kept
    EXPECT_EQ(frequency_answer("50.1", 144), 50.1);
}

}  // namespace
}  // namespace dorvek
