#pragma once
// Taper to cylindrical for a whole YO design at once: every element becomes a
// uniform element of the reference diameter, and the results become the texts
// that Save as ARGELON writes.
#include <string>
#include <vector>

#include "skeldo/core/taper_table.h"

namespace skeldo {

// Converts elements 1..N at the table's frequency, reference radius and
// algorithm: a one-section element by rescaling its diameter, any other by W2PV.
// Each element's file texts become its equivalent length, position and
// diameter texts. Throws yagi::RunTimeError (division by zero for a zero
// diameter or an element without length).
void convert_batch(TaperTable& t);

// The table the conversion shows: its heading (screen row 2), the column
// headings (row 3) and one row per element (rows 4 onwards).
std::vector<std::string> batch_table_lines(const TaperTable& t);

}  // namespace skeldo
