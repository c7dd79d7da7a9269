#pragma once
// The design prompts: their texts with the range hints in the chosen units, the
// limits of every entry, the texts of the two confirmation windows, and the
// rules for an answer that is just Enter.
//
// The limits are single-precision numbers (2.1999 is 2.199899911880493). An
// entry, converted to wavelengths, is compared with them at single precision,
// so that a limit typed as such passes: 0.02 and 0.001 wavelengths of element
// diameter, 2.2 and 39 wavelengths of boom.
#include <optional>
#include <string>
#include <string_view>

#include "dorvek/core/units.h"

namespace dorvek {

inline constexpr double kShortestBoom = 2.1999f;  // wavelengths
inline constexpr double kLongestBoom = 39.0f;
inline constexpr double kLeastGainDbd = 11.759f;
inline constexpr double kGreatestGainDbd = 21.561f;
inline constexpr double kWidestBoom = 0.075f;  // boom diameter, wavelengths
inline constexpr double kThinnestElement = 0.000999f;
inline constexpr double kThickestElement = 0.02f;

inline constexpr std::string_view kFrequencyPrompt = "Design Frequency (mHz) ? ";
inline constexpr std::string_view kGainRange = "13.9 to 23.7 dBi";
inline constexpr std::string_view kGainPrompt = "Enter Antenna Gain (13.9 to 23.7 dBi) ";
// Every design prompt takes at most this many characters.
inline constexpr int kPromptLength = 8;

// What a prompt returns besides a typed text: Enter on a field empty from the
// start, or Escape.
inline constexpr std::string_view kEnterAnswer = "\r";
inline constexpr std::string_view kEscapeAnswer = "\x1b";

// The hints as the program builds them: " 181 to 3197 in." (144 MHz, inches) or
// "2.2-39 WL"; " 6.147" or "0.075"; " .082 to 1.639" or ".001 to 0.02".
std::string boom_length_hint(double frequency, Units u);
std::string boom_diameter_hint(double frequency, Units u);
std::string element_diameter_hint(double frequency, Units u);

// The ranges as the prompts show them: "181 to 3197 in.", "max. = 6.147 in.",
// "0.082 to 1.639 in.".
std::string boom_length_range(double frequency, Units u);
std::string boom_diameter_range(double frequency, Units u);
std::string element_diameter_range(double frequency, Units u);

// "Enter Boom Length (181 to 3197 in.)", "Enter Boom Diameter (max. = 6.147 in.)",
// "Element Diameter (0.082 to 1.639 in.)".
std::string boom_length_prompt(double frequency, Units u);
std::string boom_diameter_prompt(double frequency, Units u);
std::string element_diameter_prompt(double frequency, Units u);

// The range checks; lengths in wavelengths, the gain in dBd (the entry less 2.14).
bool frequency_accepted(double frequency);
bool boom_length_accepted(double wavelengths);
bool gain_accepted(double gain_dbd);
bool boom_diameter_accepted(double wavelengths);
bool element_diameter_accepted(double wavelengths);

// An entry typed in the chosen units, checked as its prompt checks it: the
// value in wavelengths when accepted, nothing when the prompt asks again. The
// hints show the limits rounded (at 144 MHz the longest boom, 3196.6 in, shows
// as 3197 in); a value typed exactly as a hint shows a limit is accepted and
// taken as that limit.
std::optional<double> accept_boom_length(double typed, double frequency, Units u);
std::optional<double> accept_boom_diameter(double typed, double frequency, Units u);
std::optional<double> accept_element_diameter(double typed, double frequency, Units u);
// The gain entry in dBi: G_d in dBd (the entry less 2.14) when accepted.
std::optional<double> accept_gain(double typed_dbi);

// " Theoretical Max Gain =  19.14 dBi": the gain rounded to 0.1 dBd, plus 2.14
// in single precision.
std::string max_gain_message(double gain_dbd);
// "  Theoretical Boom Length =  2 WL": the boom as a whole number of units.
std::string boom_length_message(double wavelengths, double frequency, Units u);

// First and last column of a confirmation window for `text`.
struct WindowColumns {
    int first;
    int last;
};
WindowColumns confirmation_columns(std::string_view text);

// The text a length, diameter or gain prompt goes on with: the last accepted
// text when the answer is Enter and that text's value is above 0, else the answer.
std::string entry_or_last(std::string_view answer, const std::string& last);
// The frequency after the frequency prompt: the current one kept when the
// answer is Enter and it rounds to a whole number other than 0, else the value
// of the answer.
double frequency_answer(std::string_view answer, double current);

}  // namespace dorvek
