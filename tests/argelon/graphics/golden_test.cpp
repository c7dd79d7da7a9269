// Every golden picture drawn with the library, compared pixel for pixel. The
// command-line tests draw the same pictures in batch and compare them with the
// same goldens.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "argelon/engine/band_setup.h"
#include "argelon/engine/sweep.h"
#include "argelon/engine/vswr.h"
#include "argelon/graphics/antenna_drawing.h"
#include "argelon/graphics/linear_plot.h"
#include "argelon/graphics/polar_plot.h"
#include "argelon/graphics/results_graph.h"
#include "argelon/graphics/smith_chart.h"
#include "tests/argelon/graphics/golden.h"
#include "tests/argelon/graphics/golden_cases.h"
#include "tests/argelon/graphics/plot_test_support.h"

namespace argelon::testing {
namespace {

std::unique_ptr<PatternPlot> pattern(const std::string& design, PatternPlane plane,
                                     const StackSettings& stack) {
    const FixtureDesign d = fixture_design(design);
    auto work = std::make_unique<AnalysisWorkspace>();
    auto plot = std::make_unique<PatternPlot>();
    compute_pattern_plot(d.geometry, 50.1, plane, stack, *work, *plot);
    plot->file_name = design;
    return plot;
}

struct Sweep {
    SweepTable sweep;
    ResultTable results;
    VswrSummary vswr;
};

// Runs a 21-step sweep of the 3EL20M fixture from 14.0 in 0.02 steps, so 14.0 to 14.4, and
// summarises VSWR about step `centre`. Counting steps from 1 as the results tables do, 11 is the
// middle step at 14.2 and 6 lies at 14.1.
Sweep sweep_3el(int centre) {
    Sweep s;
    auto work = std::make_unique<AnalysisWorkspace>();
    run_sweep(fixture_design("3EL20M.INP").geometry, SweepRequest{14.0, 0.02, 21}, *work, s.sweep,
              s.results);
    // The VSWR summary reads both tables, so it can only follow run_sweep, which fills them.
    s.vswr = compute_vswr(s.sweep, s.results, centre);
    return s;
}

// The chart takes its centre index from the VSWR summary rather than from `centre` directly, so it
// shows what compute_vswr settled on.
void draw_smith(GraphScreen& screen, SmithKind kind, int centre) {
    const Sweep s = sweep_3el(centre);
    SmithChartInput input;
    input.sweep = s.sweep;
    input.centre_index = s.vswr.centre_index;
    input.normalized_radiation_resistance = s.vswr.normalized_radiation_resistance;
    input.kind = kind;
    input.file_name = "3EL20M.INP";
    draw_smith_chart(screen, input, kStamp);
}

using Drawing = std::function<void(GraphScreen&)>;

// Maps each golden case name to the code that draws it; built once on first use. A golden whose
// name is missing here fails the test below, and an entry no golden names is never drawn.
const std::map<std::string, Drawing>& drawings() {
    static const std::map<std::string, Drawing> kDrawings = {
        {"polar_stacked_e_plane",
         [](GraphScreen& s) {
             StackSettings stack;
             stack.count = 2;
             stack.spacing = 1.0;
             draw_polar_plot(s, *pattern("5EL6M.INP", PatternPlane::E, stack), kStamp);
         }},
        {"3d_free_space",
         [](GraphScreen& s) {
             // Default StackSettings: the same single design as in the stacked cut, drawn as a 3D
             // grid.
             draw_polar_plot(s, *pattern("5EL6M.INP", PatternPlane::ThreeD, {}), kStamp);
         }},
        {"linear_h_plane_over_ground",
         [](GraphScreen& s) {
             StackSettings stack;
             stack.ground = true;
             stack.heights[1] = 1.0;
             // A fresh state draws the unexpanded full view with no -13 dB line, as the linear
             // plot tests show.
             LinearPlotState state;
             draw_linear_plot(s, *pattern("5EL6M.INP", PatternPlane::H, stack), kStamp, state);
         }},
        {"smith", [](GraphScreen& s) { draw_smith(s, SmithKind::Plain, 11); }},
        {"smith_normalized", [](GraphScreen& s) { draw_smith(s, SmithKind::Normalized, 6); }},
        {"graph",
         [](GraphScreen& s) { draw_results_graph(s, sweep_3el(11).results, "3EL20M.INP"); }},
        {"antenna",
         [](GraphScreen& s) {
             const FixtureDesign d = fixture_design("5EL6M.INP");
             BandSetup band;
             // set_up_band derives the band centre and frequency from the geometry; the drawing
             // needs both alongside the record's units code.
             set_up_band(d.geometry, band);
             AntennaDrawingInput input;
             input.geometry = d.geometry;
             input.units_code = d.record.units_code;
             input.file_name = "5EL6M.INP";
             input.band_centre = band.centre;
             input.frequency = band.frequency;
             draw_antenna(s, input);
         }},
        {"polar_h_plane_two_over_ground_mode2",
         [](GraphScreen& s) {
             StackSettings stack;
             stack.count = 2;
             stack.ground = true;
             // Heights are indexed from 1, one per Yagi: here 1.0 and 1.5 for the two stacked over
             // ground.
             stack.heights[1] = 1.0;
             stack.heights[2] = 1.5;
             draw_polar_plot(s, *pattern("5EL6M.INP", PatternPlane::H, stack), kStamp);
         }},
    };
    return kDrawings;
}

// Returns the value after the first "--mode" among the case's options. Stopping at i + 1 < size
// keeps the value read in range, so a trailing "--mode" with nothing after it is passed over and
// 12 is used. A value std::stoi cannot read throws.
int mode_of(const GoldenCase& c) {
    for (std::size_t i = 0; i + 1 < c.options.size(); ++i) {
        if (c.options[i] == "--mode") {
            return std::stoi(c.options[i + 1]);
        }
    }
    return 12;
}

// Each case draws into its own fresh TestScreen, so no picture carries pixels of another.
// SCOPED_TRACE puts the case name on every failure. The ASSERT ends the whole test at the first
// golden with no drawing.
TEST(GoldenPictures, EveryPlotKindMatchesItsGolden) {
    for (const GoldenCase& c : golden_cases()) {
        SCOPED_TRACE(c.name);
        const auto drawing = drawings().find(c.name);
        ASSERT_NE(drawing, drawings().end()) << "no drawing for golden " << c.name;
        TestScreen t(mode_of(c));
        drawing->second(t.screen);
        EXPECT_TRUE(matches_golden(t.canvas, c.name));
    }
}

}  // namespace
}  // namespace argelon::testing
