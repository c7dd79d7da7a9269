#pragma once
// The frequency sweep: up to 21 analyses at equally spaced frequencies, the
// frequency accumulated by adding the increment to the previous step's.
#include <functional>

#include "argelon/engine/analysis.h"
#include "argelon/engine/sweep_table.h"
#include "common/core/design_record.h"

namespace argelon {

struct SweepRequest {
    double start = 0.0;      // f0 (MHz)
    double increment = 0.0;  // d; 0 computes one step
    int steps = kMaxSweepSteps;
};

struct SweepOutcome {
    int n = 0;             // steps listed
    bool stopped = false;  // stopped early by the step hook
};

// Called after each step has been computed and recorded; returning false stops
// the sweep before that step is listed (it then has i - 1 steps).
using SweepStepHook = std::function<bool(int step)>;

// Clears the tables and runs the sweep. Each step fills the matrix, solves the
// currents and takes the forward sample. On a yagi::RunTimeError the tables keep
// the steps completed so far (their n says how many) and the error propagates.
SweepOutcome run_sweep(const yagi::EngineGeometry& geometry, const SweepRequest& request,
                       AnalysisWorkspace& workspace, SweepTable& sweep, ResultTable& results,
                       const SweepStepHook& hook = {});

class AnalysisPool;

// The same sweep with its steps analysed side by side on the pool's threads;
// the tables come out as the sweep in order gives them. On a run-time error the
// steps before the first failing one are kept and its error propagates.
SweepOutcome run_sweep(const yagi::EngineGeometry& geometry, const SweepRequest& request,
                       AnalysisPool& pool, SweepTable& sweep, ResultTable& results);

// The default centre VSWR step of an n-step sweep: INT((n + 1) / 2).
int default_centre_index(int n);

// The step whose frequency equals fc to 0.001 MHz (both times 1000, rounded to
// the nearest integer), fc lying between the first and the last step's
// frequency at that precision; the first such step, 0 when there is none.
int find_listed_step(const SweepTable& sweep, double fc);

}  // namespace argelon
