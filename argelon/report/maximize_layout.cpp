/*
 * Builds each maximizer table line as a list of column-and-text cells. The heading carries the
 * three frequencies. Each row and summary line reads a design analysed at F1, F2 and F3 as steps
 * 1, 2 and 3, with step 2 as the centre.
 */
#include "argelon/report/maximize_layout.h"

#include "common/core/number_text.h"

namespace argelon {

std::vector<SweepCell> maximize_heading(double lower, double centre, double upper) {
    return {{3, "Dimension"},
            {15, "Gain (dBi)"},
            {27, "F/B (dB)"},
            {42, "Impedance"},
            {56, yagi::format_mask("####.###", lower)},
            {64, yagi::format_mask("####.###", centre)},
            {72, yagi::format_mask("####.###", upper)}};
}

std::vector<SweepCell> maximize_row(double value, const SweepTable& sweep,
                                    const ResultTable& results) {
    // Gain, F/B and impedance are shown only at step 2, the centre frequency.
    const ResultRow& centre = results.row(2);
    std::vector<SweepCell> cells = {{4, yagi::format_mask("###.####", value)},
                                    {15, yagi::format_mask("###.##", centre.gain_dbi)},
                                    {27, yagi::format_mask("###.##", centre.fb_db)},
                                    {40, sweep.impedance_text(2)}};
    for (int j = 1; j <= 3; ++j) {
        // The VSWR cells at 58, 66 and 74 sit two columns right of the frequency headings at 56,
        // 64 and 72.
        cells.push_back({58 + 8 * (j - 1), yagi::format_mask("###.##", results.row(j).vswr)});
    }
    return cells;
}

std::vector<SweepCell> maximize_summary_heading() {
    return {
        {2, "Freq (mHz)"}, {15, "Gain (dBi)"}, {27, "F/B (dB)"}, {42, "Impedance"}, {76, "VSWR"}};
}

std::vector<SweepCell> maximize_summary_row(const SweepTable& sweep, const ResultTable& results,
                                            int j) {
    const ResultRow& r = results.row(j);
    // Unlike a row, a summary line shows all of step j's figures, with its single VSWR under the
    // "VSWR" heading at 76.
    return {{4, yagi::format_mask("###.###", r.frequency)},
            {15, yagi::format_mask("###.##", r.gain_dbi)},
            {27, yagi::format_mask("###.##", r.fb_db)},
            {40, sweep.impedance_text(j)},
            {74, yagi::format_mask("###.##", r.vswr)}};
}

}  // namespace argelon
