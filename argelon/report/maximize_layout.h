#pragma once
// Where the maximizer's texts stand: the table heading with the three
// frequencies, one row per listed design, and the summary of the best design at
// F1, F2 and F3. The screen prints these cells; the batch listing lays the same
// cells out as text lines.
#include <string>
#include <vector>

#include "argelon/engine/sweep_table.h"
#include "argelon/report/sweep_layout.h"

namespace argelon {

// "Dimension", "Gain (dBi)", "F/B (dB)", "Impedance", then F1, F2 and F3.
std::vector<SweepCell> maximize_heading(double lower, double centre, double upper);
// One design: the value, gain, F/B and impedance text at F2, and the three VSWRs.
// `sweep` and `results` hold the design at F1, F2 and F3 as steps 1, 2 and 3.
std::vector<SweepCell> maximize_row(double value, const SweepTable& sweep,
                                    const ResultTable& results);
// "Freq (mHz)", "Gain (dBi)", "F/B (dB)", "Impedance", "VSWR".
std::vector<SweepCell> maximize_summary_heading();
// Frequency j (1..3) of the summary.
std::vector<SweepCell> maximize_summary_row(const SweepTable& sweep, const ResultTable& results,
                                            int j);

}  // namespace argelon
