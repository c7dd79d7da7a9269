#pragma once
// Where the sweep's texts stand on its screen: the heading on row 2, one row per
// step, the VSWR column and the normalized radiation resistance line. The screen
// prints these cells; the batch listing lays the same cells out as text lines.
#include <string>
#include <vector>

#include "argelon/engine/sweep_table.h"
#include "argelon/engine/vswr.h"

namespace argelon {

struct SweepCell {
    int column;  // 1-based
    std::string text;
};

constexpr int kVswrHeadingColumn = 69;
constexpr int kNormalizedLineColumn = 3;

// "FREQ (mHz)", "GAIN (dBi)", "F/B (dB)", "IMPEDANCE (ohms)" ("VSWR" is added
// when the VSWR is shown).
std::vector<SweepCell> sweep_heading(bool with_vswr);
// Step i: frequency, gain, F/B and impedance text.
std::vector<SweepCell> sweep_row(const SweepTable& sweep, const ResultTable& results, int i);
// Step i's VSWR, "##.##" below 100, "###.#" from 100 on.
SweepCell vswr_cell(const ResultTable& results, int i);
// "The Normalized Radiation Resistance at  14.200 mHz is =  28.6 Ohms"
std::string normalized_resistance_line(const VswrSummary& vswr);

// Cells laid out as one line of text (later cells over earlier ones).
std::string cells_line(const std::vector<SweepCell>& cells);

}  // namespace argelon
