#include "dorvek/core/prompts.h"

#include <cfloat>
#include <cmath>

#include "common/core/checked_math.h"
#include "common/core/number_text.h"
#include "dorvek/core/gain_boom.h"

namespace dorvek {

namespace {

std::string without_leading_blanks(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// x taken to single precision, the precision of the limits; values beyond the
// single-precision range stay as they are (they fail every limit alike).
double single(double x) {
    if (std::fabs(x) > static_cast<double>(FLT_MAX)) {
        return x;
    }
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

}  // namespace

std::string boom_length_hint(double frequency, Units u) {
    if (u == Units::Wavelengths) {
        return "2.2-39 " + label(u);
    }
    const double lambda = wavelength_in_units(frequency, u);
    return yagi::numtext(yagi::round_even(lambda * 2.2f + 0.5)) + " to" +
           yagi::numtext(yagi::round_even(lambda * 39)) + " " + label(u);
}

std::string boom_diameter_hint(double frequency, Units u) {
    if (u == Units::Wavelengths) {
        return "0.075";
    }
    const double lambda = wavelength_in_units(frequency, u);
    return yagi::numtext_single(yagi::round_even(lambda * 75) / 1000);
}

std::string element_diameter_hint(double frequency, Units u) {
    if (u == Units::Wavelengths) {
        return ".001 to 0.02";
    }
    const double lambda = wavelength_in_units(frequency, u);
    return yagi::numtext_single(yagi::round_even(lambda) / 1000) + " to" +
           yagi::numtext_single(yagi::round_even(lambda * 20) / 1000);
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
    return within(wavelengths, 0.0, kWidestBoom) && single(wavelengths) > 0;
}

bool element_diameter_accepted(double wavelengths) {
    return within(wavelengths, kThinnestElement, kThickestElement);
}

std::string max_gain_message(double gain_dbd) {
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
    const int h = static_cast<int>(yagi::round_even(static_cast<double>(text.size()) / 2));
    return {40 - h, h + 41};
}

std::string entry_or_last(std::string_view answer, const std::string& last) {
    if (answer == kEnterAnswer && yagi::value(last) > 0) {
        return last;
    }
    return std::string(answer);
}

double frequency_answer(std::string_view answer, double current) {
    if (answer == kEnterAnswer && yagi::round_even(current) != 0) {
        return current;
    }
    return yagi::value(answer);
}

}  // namespace dorvek
