#pragma once
// A sweep and a pattern grid for other programs: the feed impedance as a
// Touchstone 1-port file that VNA programs load as a reference trace, and the
// sweep and the pattern grid as CSV.
#include <string>
#include <string_view>

#include "argelon/engine/pattern_grid.h"
#include "argelon/engine/sweep_table.h"

namespace argelon {

constexpr double kDefaultReferenceOhms = 50.0;

// S11 = (Z - Z0) / (Z + Z0) of each step's feed impedance, in rising frequency:
// "!" comment lines naming the design, the option line "# MHZ S RI R <z0>", then
// "frequency re im" per step. Throws yagi::RunTimeError (division by zero) when
// Z + Z0 is 0.
std::string touchstone_text(const SweepTable& sweep, double z0, std::string_view design_name);

// A header "frequency,gain_dbi,fb_db,r,x,vswr" and one row per step; the VSWR
// cells are empty when the sweep has no VSWR column.
std::string sweep_csv(const SweepTable& sweep, const ResultTable& results, bool with_vswr);

// The filled grid: E-plane "azimuth,gain_dbi" and H-plane "elevation,gain_dbi"
// for 0 to 180 degrees (180 straight back), 3-D "elevation,azimuth,gain_dbi"
// for elevations 0 to 180 and azimuths 0 to 90 in steps of 10 degrees.
std::string pattern_csv(const PatternGrid& grid);

}  // namespace argelon
