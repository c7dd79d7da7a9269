#pragma once
// The results of one element as the conversion screens show them, and its
// physical end-to-end length kept for the report.
#include <string>
#include <vector>

#include "skeldo/core/taper_table.h"

namespace skeldo {

// "Equivalent Cylindrical Diameter = ..." and "Equivalent Cylindrical Length
// End to End = ... or ... W/L" from element j's stored results.
std::vector<std::string> equivalent_lines(const TaperTable& t, int j);

// Stores element j's end-to-end length (end_to_end_length) as its total
// tapered length text.
void store_total_length(TaperTable& t, int j, double boom_diameter);

// "Total Tapered Element Length End to End = ...", with " (Includes boom dia.)"
// for a through-boom element.
std::string total_length_line(const TaperTable& t, int j);

}  // namespace skeldo
