#pragma once
// The print-out of a design, byte for byte as it goes to the printer: CR LF
// lines, the last line of stars without a line end. Its masks differ a little
// from the report screens' (fewer digits for the boom, three decimals of an inch
// in the table).
#include <array>
#include <string>
#include <string_view>

#include "dorvek/core/design_state.h"

namespace dorvek {

// The four lines under the heading; an empty line follows the third and the fourth.
inline constexpr std::array<std::string_view, 4> kCreditLines{
    "Long-Yagi design by logarithmic director spacing",
    "Element lengths from the director-length table for the element diameter",
    "Lengths of elements through a metal boom include the boom correction",
    "Design files for ARGELON: boomless designs in inches or centimetres",
};

std::string print_out(const Design& design);

}  // namespace dorvek
