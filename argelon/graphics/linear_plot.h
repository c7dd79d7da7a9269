#pragma once
// The linear plot of one pattern cut: angle across the screen, dB below the
// maximum down it, with an expanded view of the main lobe (key S) and a line
// 13 dB below the maximum (key Z): `linear-plot`.
#include "argelon/graphics/graph_screen.h"
#include "argelon/graphics/pattern_plot.h"

namespace argelon {

// What the keys have changed.
struct LinearPlotState {
    bool expanded = false;    // the -30..30 degree view (angle scale 6)
    bool line_shown = false;  // the -13 dB line is on the picture
};

// The base-frame row of a grid value: 3 rows per dB below `normalisingGain`
// from row 8, never below the bottom edge (row 188).
double linear_plot_row(double gain, double normalising_gain);

// Clears the canvas and draws the plot in the state's view (E-plane or H-plane
// grid); the -13 dB line is off afterwards.
void draw_linear_plot(GraphScreen& screen, const PatternPlot& plot, const GraphStamp& stamp,
                      LinearPlotState& state);

// A key typed on the plot. "S" switches between the normal and the expanded view
// and draws the plot again; "Z" draws the -13 dB line or erases it. Returns false
// for any other key: the user leaves the plot.
bool linear_plot_key(GraphScreen& screen, const PatternPlot& plot, const GraphStamp& stamp,
                     LinearPlotState& state, char key);

}  // namespace argelon
