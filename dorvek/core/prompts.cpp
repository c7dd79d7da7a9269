/*
 * Builds the prompt texts and range hints in the chosen units, and checks entries converted to
 * wavelengths against single-precision limits. The hints show the limits rounded: whole units for
 * the boom, thousandths for the diameters. So each accept_ function first applies the range check.
 * If that fails, it compares the typed number with the limit as its hint shows it, and takes the
 * nominal wavelength limit on a match. The Enter rules let a prompt reuse the last accepted text
 * or the current frequency.
 */
#include "dorvek/core/prompts.h"

#include <cfloat>
#include <cmath>

#include "common/core/checked_math.h"
#include "common/core/number_text.h"
#include "dorvek/core/gain_boom.h"

namespace dorvek {

namespace {

// The limits in wavelengths as the hints mean them ("2.2-39 WL", "max. = 0.075",
// ".001 to 0.02"): what a shown limit typed in other units stands for.
constexpr double kNominalShortestBoom = 2.2;
constexpr double kNominalLongestBoom = 39;
constexpr double kNominalWidestBoom = 0.075;
constexpr double kNominalThinnestElement = 0.001;
constexpr double kNominalThickestElement = 0.02;

std::string without_leading_blanks(const std::string& s) {
    // A string that is empty or all blanks gives an empty string.
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// x taken to single precision, the precision of the limits; values beyond the
// single-precision range stay as they are (they fail every limit alike).
double single(double x) {
    // Converting a double beyond the float range to float is undefined behaviour, so such values
    // skip the cast.
    if (std::fabs(x) > static_cast<double>(FLT_MAX)) {
        return x;
    }
    // Example: 0.02 becomes the float nearest 0.02, the very value kThickestElement holds, so it
    // passes the <= test.
    return static_cast<double>(static_cast<float>(x));
}

bool within(double x, double least, double greatest) {
    if (!std::isfinite(x)) {
        return false;
    }
    const double s = single(x);
    return s >= least && s <= greatest;
}

std::string label(Units u) {
    return std::string(units_label(u));
}

// The limits as the hints in inches and centimetres show them: the boom in
// whole units, diameters in thousandths as single-precision numbers.
double least_boom_shown(double lambda) {
    // Adding 0.5 before rounding lifts any value with a fraction to the next whole unit (180.3
    // becomes 181), so the shown least boom is never below the limit. The longest boom rounds to
    // nearest: 3196.6 in shows as 3197.
    return yagi::round_even(lambda * 2.2f + 0.5);
}
double greatest_boom_shown(double lambda) {
    return yagi::round_even(lambda * 39);
}
// Callers pass 1000 times a diameter limit in units (lambda × 75 for 0.075 wavelengths, lambda and
// lambda × 20 for 0.001 and 0.02). Rounding and then dividing by 1000 gives that limit to three
// decimals.
std::string thousandths_text(double x) {
    return yagi::numtext_single(yagi::round_even(x) / 1000);
}
// A shown number as it reads when typed.
double shown_thousandths(double x) {
    // The hint's text read back as a number, so a typed copy of the hint compares exactly.
    return yagi::value(thousandths_text(x));
}

// `wavelengths` when within the limits; otherwise the limit whose shown value
// was typed; otherwise nothing.
std::optional<double> checked(double wavelengths, bool accepted, double typed, double shown_least,
                              double least, double shown_greatest, double greatest) {
    if (accepted) {
        return wavelengths;
    }
    // A typed value matching a shown limit takes the nominal limit, not its converted value: 3197
    // in at 144 MHz becomes 39 wavelengths.
    if (typed == shown_least) {
        return least;
    }
    if (typed == shown_greatest) {
        return greatest;
    }
    return std::nullopt;
}

}  // namespace

std::string boom_length_hint(double frequency, Units u) {
    if (u == Units::Wavelengths) {
        return "2.2-39 " + label(u);
    }
    const double lambda = wavelength_in_units(frequency, u);
    return yagi::numtext(least_boom_shown(lambda)) + " to" +
           yagi::numtext(greatest_boom_shown(lambda)) + " " + label(u);
}

std::string boom_diameter_hint(double frequency, Units u) {
    if (u == Units::Wavelengths) {
        return "0.075";
    }
    const double lambda = wavelength_in_units(frequency, u);
    return thousandths_text(lambda * 75);
}

std::string element_diameter_hint(double frequency, Units u) {
    if (u == Units::Wavelengths) {
        return ".001 to 0.02";
    }
    const double lambda = wavelength_in_units(frequency, u);
    return thousandths_text(lambda) + " to" + thousandths_text(lambda * 20);
}

std::string boom_length_range(double frequency, Units u) {
    return without_leading_blanks(boom_length_hint(frequency, u));
}

std::string boom_diameter_range(double frequency, Units u) {
    return "max. = " + without_leading_blanks(boom_diameter_hint(frequency, u)) + " " + label(u);
}

std::string element_diameter_range(double frequency, Units u) {
    // The "0" turns the leading point of the first number into "0.".
    return "0" + without_leading_blanks(element_diameter_hint(frequency, u)) + " " + label(u);
}

std::string boom_length_prompt(double frequency, Units u) {
    return "Enter Boom Length (" + boom_length_range(frequency, u) + ")";
}

std::string boom_diameter_prompt(double frequency, Units u) {
    return "Enter Boom Diameter (" + boom_diameter_range(frequency, u) + ")";
}

std::string element_diameter_prompt(double frequency, Units u) {
    return "Element Diameter (" + element_diameter_range(frequency, u) + ")";
}

bool frequency_accepted(double frequency) {
    return std::isfinite(frequency) && frequency > 0;
}

bool boom_length_accepted(double wavelengths) {
    return within(wavelengths, kShortestBoom, kLongestBoom);
}

bool gain_accepted(double gain_dbd) {
    return within(gain_dbd, kLeastGainDbd, kGreatestGainDbd);
}

bool boom_diameter_accepted(double wavelengths) {
    // within() includes 0 as a lower bound, so this extra test rejects a zero diameter. It also
    // rejects one so small that it rounds to zero at single precision.
    return within(wavelengths, 0.0, kWidestBoom) && single(wavelengths) > 0;
}

bool element_diameter_accepted(double wavelengths) {
    return within(wavelengths, kThinnestElement, kThickestElement);
}

std::optional<double> accept_boom_length(double typed, double frequency, Units u) {
    const double w = to_wavelengths(typed, frequency, u);
    if (u == Units::Wavelengths) {
        return boom_length_accepted(w) ? std::optional<double>(w) : std::nullopt;
    }
    const double lambda = wavelength_in_units(frequency, u);
    return checked(w, boom_length_accepted(w), typed, least_boom_shown(lambda),
                   kNominalShortestBoom, greatest_boom_shown(lambda), kNominalLongestBoom);
}

std::optional<double> accept_boom_diameter(double typed, double frequency, Units u) {
    const double w = to_wavelengths(typed, frequency, u);
    // A typed value not above zero (NaN included) skips the shown-limit match and is left to the
    // range check alone.
    if (u == Units::Wavelengths || !(typed > 0)) {
        return boom_diameter_accepted(w) ? std::optional<double>(w) : std::nullopt;
    }
    const double widest = shown_thousandths(wavelength_in_units(frequency, u) * 75);
    // A boom diameter has only an upper limit, so the same shown value fills both limit slots.
    return checked(w, boom_diameter_accepted(w), typed, widest, kNominalWidestBoom, widest,
                   kNominalWidestBoom);
}

std::optional<double> accept_element_diameter(double typed, double frequency, Units u) {
    const double w = to_wavelengths(typed, frequency, u);
    if (u == Units::Wavelengths) {
        return element_diameter_accepted(w) ? std::optional<double>(w) : std::nullopt;
    }
    const double lambda = wavelength_in_units(frequency, u);
    return checked(w, element_diameter_accepted(w), typed, shown_thousandths(lambda),
                   kNominalThinnestElement, shown_thousandths(lambda * 20),
                   kNominalThickestElement);
}

std::optional<double> accept_gain(double typed_dbi) {
    // Example: 16 dBi typed gives 16 - 2.14 = 13.86 dBd, inside 11.759..21.561.
    const double gain = typed_dbi - kDbiOverDbd;
    return gain_accepted(gain) ? std::optional<double>(gain) : std::nullopt;
}

std::string max_gain_message(double gain_dbd) {
    // The gain is rounded to tenths in double, and the dBi offset is then added in float, so the
    // shown sum carries float precision.
    const float shown =
        static_cast<float>(yagi::round_even(gain_dbd * 10) / 10) + static_cast<float>(kDbiOverDbd);
    return " Theoretical Max Gain = " + yagi::numtext_single(shown) + " dBi";
}

std::string boom_length_message(double wavelengths, double frequency, Units u) {
    const double length = yagi::check_finite(wavelengths * wavelength_in_units(frequency, u));
    return "  Theoretical Boom Length = " + yagi::numtext(yagi::round_even(length)) + " " +
           label(u);
}

WindowColumns confirmation_columns(std::string_view text) {
    // The window spans about column 40 on both sides of the middle. Example: a 25-character text
    // gives h = round_even(12.5) = 12, so columns 28 to 53.
    const int h = static_cast<int>(yagi::round_even(static_cast<double>(text.size()) / 2));
    return {40 - h, h + 41};
}

std::string entry_or_last(std::string_view answer, const std::string& last) {
    // When the last text's value is not above zero, the Enter answer itself is passed on.
    if (answer == kEnterAnswer && yagi::value(last) > 0) {
        return last;
    }
    return std::string(answer);
}

double frequency_answer(std::string_view answer, double current) {
    // Example: a current frequency of 0.4 rounds to 0, so it is not kept and the answer's own
    // value is returned.
    if (answer == kEnterAnswer && yagi::round_even(current) != 0) {
        return current;
    }
    return yagi::value(answer);
}

}  // namespace dorvek
