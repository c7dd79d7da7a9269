#pragma once
// What the polar, 3-D and linear plots draw: the pattern grid of one analysis at
// the asked frequency, with the answers to the stacking questions.
#include <string>

#include "argelon/engine/analysis.h"
#include "argelon/engine/far_field.h"
#include "argelon/engine/pattern_grid.h"
#include "common/core/design_record.h"

namespace argelon {

struct PatternPlot {
    PatternGrid grid;  // with the normalising gain and the elevation of maximum
    StackSettings stack;
    int element_count = 0;       // elements per Yagi
    std::string file_name;       // the design file's name with its extension, or empty
    std::string frequency_text;  // the analysis frequency in number-to-text form
};

// The plots analyse 0.0000001 MHz above the asked frequency.
double plot_analysis_frequency(double asked);

// Solves the currents at the analysis frequency and fills the grid for the plane
// (the E-plane is always computed in free space). The file name is left as it
// was. Throws yagi::RunTimeError.
void compute_pattern_plot(const yagi::EngineGeometry& geometry, double asked_frequency,
                          PatternPlane plane, const StackSettings& stack,
                          AnalysisWorkspace& workspace, PatternPlot& plot,
                          const PatternFillHooks& hooks = {});

}  // namespace argelon
