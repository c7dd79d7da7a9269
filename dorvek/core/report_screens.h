#pragma once
// The two report screens at the end of a design, as text lines: the summary and
// the element table with its pages. Each line starts at column 1; the screens
// print them from the rows named here. All lengths are shown in centimetres and
// inches, whatever the units of the design.
#include <string>
#include <vector>

#include "dorvek/core/design_state.h"

namespace dorvek {

inline constexpr int kSummaryFirstRow = 6;
inline constexpr int kTableHeadingRow = 3;
inline constexpr int kTablePageRow = 7;   // where every page of the table starts
inline constexpr int kTableLastRow = 23;  // the table window's last row
// A page holds this many lines: the reflector, the driven element and directors
// 1 to 15 on the first, 17 directors on every further one.
inline constexpr int kTablePageLines = 17;

// Frequency, gain, boom, diameters and the mounting note, from row 6 down.
std::vector<std::string> summary_lines(const Design& design);

struct ElementTableScreen {
    std::vector<std::string> heading;             // rows 3 to 6, shown once
    std::vector<std::vector<std::string>> pages;  // each from row 7; a pause after each
};

// The table ends a page after every director whose number plus 2 is a multiple
// of 17, so a design with 15 directors has an empty second page.
ElementTableScreen element_table(const Design& design);

}  // namespace dorvek
