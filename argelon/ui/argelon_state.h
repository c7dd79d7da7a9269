#pragma once
// ARGELON's run state: the design, the analysis state and the flags the menus
// follow. One object, owned by the program and passed to its commands.
#include <string>

#include "argelon/engine/analysis.h"
#include "argelon/engine/band_setup.h"
#include "argelon/engine/far_field.h"
#include "argelon/engine/sweep_table.h"
#include "argelon/engine/vswr.h"
#include "argelon/ui/display.h"
#include "argelon/ui/help_topics.h"
#include "common/core/design_record.h"

namespace argelon {

struct ArgelonState {
    yagi::DesignRecord design;
    bool table_shown = false;  // the element table was opened or a file loaded
    std::string default_diameter = "0.875";
    yagi::EngineGeometry geometry;  // derived when the table is accepted

    BandSetup band;
    StackSettings stack;
    int plot_plane = 0;
    int maximizer_mode = 0;      // the objective while the maximizer is on, else 0
    bool maximizer_ran = false;  // the maximizer already set the band for this design
    // The frequency of the last single-frequency analysis (a pattern plot); 0 when
    // there was none or a sweep has run since. The maximizer offers its band around it.
    double single_analysis_frequency = 0.0;

    AnalysisWorkspace workspace;
    SweepTable sweep;
    ResultTable results;
    VswrSummary vswr;
    bool swept = false;       // a sweep ended through its VSWR question
    bool full_sweep = false;  // ... after all 21 steps
    bool results_current = false;

    DisplayState display;
    Help help_context = Help::UsingArgelon;
    bool done = false;
    // Work-area colours: bright white on blue (black in the monochrome scheme).
    int fore = 15;
    int back = 1;

    bool has_design() const { return design.n > 0; }

    // A change of the design: every result computed from it is out of date.
    void mark_results_out_of_date() { results_current = false; }
    // The sweep's results no longer describe the design: the menu items that
    // need a sweep are greyed again.
    void forget_sweep() {
        swept = false;
        full_sweep = false;
    }
    // A change of the design that the sweep does not survive either.
    void design_changed() {
        mark_results_out_of_date();
        forget_sweep();
    }
    // The element table opens: stacking, plot plane and maximizer are reset and
    // the next analysis asks for its frequency.
    void table_opened() {
        stack = StackSettings{};
        plot_plane = 0;
        maximizer_mode = 0;
        table_shown = true;
        band.frequency = 0.0;
    }
    // A design loaded, started or cleared: band defaults, stacking and sweep
    // flags as after start-up (the increment stays).
    void reset_analysis() {
        reset_band_for_design(band);
        stack = StackSettings{};
        plot_plane = 0;
        maximizer_mode = 0;
        maximizer_ran = false;
        single_analysis_frequency = 0.0;
        design_changed();
    }
};

}  // namespace argelon
