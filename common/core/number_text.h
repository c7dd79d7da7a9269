#pragma once
// Number text: how numbers become text on screens, in files and in reports,
// and how texts become numbers again.
//
//  - numtext: the form a number takes when printed without a mask
//    (" 5", "-1.25", " .5", " 1E-07", " 1.234567890123457D+20").
//  - format_mask: "#" digit positions with at most one ".", literal text around
//    and between several numeric fields.
//  - value: the leading decimal number of a text, 0 for an empty text.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace yagi {

// Number-to-text form of a double value: up to 16 significant digits, "D" exponent.
std::string numtext(double x);

// Number-to-text form of a single-precision value: up to 7 significant digits,
// "E" exponent. The argument is rounded to float first.
std::string numtext_single(double x);

// Numeric value of a text: leading blanks skipped, then an optional sign, digits
// with at most one point and an optional E or D exponent. 0 when there is no number.
// Throws RunTimeError (overflow) when the number does not fit a double.
double value(std::string_view text);

// Formats the values into the mask. Each numeric field takes the next value; text
// outside the fields is copied. A mask with more fields than values stops before
// the first field left without a value.
std::string format_mask(std::string_view mask, std::span<const double> values);
std::string format_mask(std::string_view mask, std::initializer_list<double> values);
inline std::string format_mask(std::string_view mask, double x) {
    return format_mask(mask, {x});
}

// Round half to even, as the programs' round() and integer conversions do.
double round_even(double x);

}  // namespace yagi
