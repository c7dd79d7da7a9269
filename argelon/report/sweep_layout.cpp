#include "argelon/report/sweep_layout.h"

#include "common/core/number_text.h"

namespace argelon {

std::vector<SweepCell> sweep_heading(bool with_vswr) {
    std::vector<SweepCell> cells = {
        {2, "FREQ (mHz)"}, {15, "GAIN (dBi)"}, {29, "F/B (dB)"}, {47, "IMPEDANCE (ohms)"}};
    if (with_vswr) {
        cells.push_back({kVswrHeadingColumn, "VSWR"});
    }
    return cells;
}

std::vector<SweepCell> sweep_row(const SweepTable& sweep, const ResultTable& results, int i) {
    const ResultRow& r = results.row(i);
    return {{3, yagi::format_mask("###.###", sweep.row(i).frequency)},
            {15, yagi::format_mask("###.##", r.gain_dbi)},
            {27, yagi::format_mask("###.##", r.fb_db)},
            {47, sweep.impedance_text(i)}};
}

SweepCell vswr_cell(const ResultTable& results, int i) {
    const double v = results.row(i).vswr;
    return {68, yagi::format_mask(v < 100.0 ? "##.##" : "###.#", v)};
}

std::string normalized_resistance_line(const VswrSummary& vswr) {
    return "The Normalized Radiation Resistance at " +
           yagi::format_mask("###.###", vswr.centre_frequency) +
           " mHz is =" + yagi::format_mask("####.#", vswr.normalized_radiation_resistance) +
           " Ohms";
}

std::string cells_line(const std::vector<SweepCell>& cells) {
    std::string line;
    for (const SweepCell& c : cells) {
        const auto start = static_cast<std::size_t>(c.column - 1);
        if (line.size() < start + c.text.size()) {
            line.resize(start + c.text.size(), ' ');
        }
        line.replace(start, c.text.size(), c.text);
    }
    return line;
}

}  // namespace argelon
