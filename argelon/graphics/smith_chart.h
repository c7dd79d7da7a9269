#pragma once
// The Smith chart of the feed impedance over the last sweep: `smith-chart`.
// The chart is turned a quarter turn: short circuit at the top, open circuit at
// the bottom, negative reactances on the left. The plain chart shows the feed
// impedance against 52 ohms; the normalised one the impedance after the shunt
// match against the normalized radiation resistance.
#include <vector>

#include "argelon/engine/sweep_table.h"
#include "argelon/graphics/graph_screen.h"

namespace argelon {

enum class SmithKind { Plain = 0, Normalized = 1 };

struct SmithChartInput {
    SweepTable sweep;  // steps 1..n with the matched R and X of the VSWR column
    int centre_index = 1;
    double normalized_radiation_resistance = 0.0;
    SmithKind kind = SmithKind::Plain;
    std::string file_name;  // with its extension, or empty
};

// `referenceImpedance` Z0: 52 ohms, or the normalized radiation resistance.
double reference_impedance(const SmithChartInput& input);

// A step's point in the base frame (x, and y before the vertical scale).
struct SmithPoint {
    double x;
    double y;
};

// The points of steps 1..n: x = 320 + 192 Gi, y = 100 + 80.64 Gr for the
// reflection coefficient G = Gr + j Gi of the step's impedance against Z0.
std::vector<SmithPoint> smith_points(const SmithChartInput& input);

// What the keys change: the step under the cursor and the colour of the next
// drawing of the 2:1 VSWR circle.
struct SmithChartState {
    int cursor = 1;
    int circle_colour = 0;
};

// Draws the chart onto a cleared canvas; returns the state the keys start from.
SmithChartState draw_smith_chart(GraphScreen& screen, const SmithChartInput& input,
                                 const GraphStamp& stamp);

enum class SmithKey {
    Down,          // the cursor to the step before (from step 1 to step n)
    Up,            // the cursor to the step after (from step n to step 1)
    ToggleCircle,  // "C": draws the 2:1 VSWR circle, or erases it
};

void smith_chart_key(GraphScreen& screen, const SmithChartInput& input, SmithChartState& state,
                     SmithKey key);

}  // namespace argelon
