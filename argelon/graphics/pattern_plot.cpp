#include "argelon/graphics/pattern_plot.h"

#include "common/core/number_text.h"

namespace argelon {

namespace {

constexpr double kFrequencyOffset = 0.0000001;

}  // namespace

double plot_analysis_frequency(double asked) {
    return asked + kFrequencyOffset;
}

void compute_pattern_plot(const yagi::EngineGeometry& geometry, double asked_frequency,
                          PatternPlane plane, const StackSettings& stack,
                          AnalysisWorkspace& workspace, PatternPlot& plot,
                          const PatternFillHooks& hooks) {
    const double frequency = plot_analysis_frequency(asked_frequency);
    plot.stack = stack;
    if (plane == PatternPlane::E) {
        plot.stack.ground = false;
        plot.stack.heights = {};
    }
    plot.element_count = geometry.n;
    plot.frequency_text = yagi::numtext(frequency);
    compute_currents(geometry, frequency, workspace);
    fill_pattern_grid(workspace.field, plot.stack, plane, plot.grid, hooks);
}

}  // namespace argelon
