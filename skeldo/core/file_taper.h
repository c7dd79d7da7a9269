#pragma once
// Cylindrical to taper for the elements of a loaded ARGELON design: each
// element's own length is the target and its own diameter the reference.
#include "skeldo/core/taper_table.h"
#include "skeldo/core/tip_search.h"

namespace skeldo {

// The wanted equivalent half-length in metres: the element's length text as a
// total length.
double file_target(const TaperTable& t, int j);
// The element's own radius in metres, from its diameter text.
double file_reference_radius(const TaperTable& t, int j);

// Element j, whose section table holds every value but the tip's length:
// sets the reference radius to the element's own, runs the tip search, and
// stores the equivalent results and the end-to-end length (with the boom for
// a through-boom element). Throws as tip_search does.
TipSearchResult taper_file_element(TaperTable& t, int j, double boom_diameter);

}  // namespace skeldo
