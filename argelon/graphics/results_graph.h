#pragma once
// The graph of results: forward gain, F/B and VSWR of a full 21-step sweep as
// three curves over a common frequency axis.
#include <string>

#include "argelon/engine/sweep_table.h"
#include "argelon/graphics/graph_screen.h"

namespace argelon {

// The scale tops: the gain at the top line (whole dB just below the largest gain
// + 1) and the F/B there (the largest F/B / 10 + 1, truncated, times 10).
struct ResultsScale {
    double gain_top;  // GT
    double fb_top;    // FT
};
ResultsScale results_scale(const ResultTable& results);

// The frequency label of a step: rounded to three decimals, no blanks, padded
// with "0" to three decimals ("14.200", "28.000").
std::string results_frequency_label(double frequency);

// Draws the graph of steps 1..21 onto a cleared canvas. The table must hold 21
// steps (std::invalid_argument otherwise).
void draw_results_graph(GraphScreen& screen, const ResultTable& results,
                        const std::string& file_name);

}  // namespace argelon
