#pragma once
// The maximizer's run without a screen: each trial value written into the
// element's field as its number text, the design evaluated at F1, F2 and F3
// with the VSWR of all three against F2, and the hill climb's step taken on the
// metric at F2, until the climb proposes its best value. The screen draws and
// listens for Escape through the hooks; the batch command collects the rows.
#include <functional>
#include <string>

#include "argelon/design/maximizer.h"
#include "argelon/engine/analysis.h"
#include "argelon/engine/sweep_table.h"
#include "common/core/design_record.h"

namespace argelon {

// One trial design at F1, F2 and F3: the three rows as a sweep of three steps,
// with the VSWR against F2 in the results.
struct MaximizeTrial {
    SweepTable sweep;
    ResultTable results;
};

struct MaximizeRequest {
    MaximizeChoice choice;
    int element = 1;      // 1..N
    double lower = 0.0;   // F1, MHz
    double centre = 0.0;  // F2, the maximizing frequency
    double upper = 0.0;   // F3
    int max_designs = 0;  // designs evaluated at most; 0 leaves the run unbounded
};

struct MaximizeHooks {
    // After each frequency of a trial (1, 2, 3); false stops the run at once.
    std::function<bool(int frequency_index)> frequency_done;
    // After the climb's step on an evaluated design: the value the field held,
    // the design's three rows and what the climb decided.
    std::function<void(double value, const MaximizeTrial& trial, const ClimbStep& step)> step_done;
};

enum class MaximizeEnd {
    Finished,   // the climb proposed its best value
    Stopped,    // a hook stopped it; the field holds the trial value
    StepLimit,  // max_designs evaluated without an end
};

struct MaximizeOutcome {
    MaximizeEnd end = MaximizeEnd::Finished;
    double proposal = 0.0;  // Finished: P, the best value found
    // The results stored after the last continuing step (the summary's rows).
    MaximizeTrial latest;
    int evaluations = 0;  // designs evaluated at all three frequencies
};

// A position run on element 1 is refused: its position is the origin.
bool maximize_refused(const MaximizeRequest& request);

// The text the run varies: the element's length or position.
std::string& maximize_field(yagi::DesignRecord& design, const MaximizeRequest& request);

// The metric the climb compares: gain or F/B at F2.
double maximize_metric(MaximizeObjective objective, const MaximizeTrial& trial);

// Evaluates the design as stored at the three frequencies. False when the hook
// stopped it after a frequency. Throws yagi::RunTimeError.
bool evaluate_trial(const yagi::DesignRecord& design, const MaximizeRequest& request,
                    AnalysisWorkspace& workspace, MaximizeTrial& trial,
                    const std::function<bool(int)>& frequency_done = {});

// Runs the climb from the field's current value. The field is left at the last
// value written (the trial under way when stopped, the last one tried when
// finished); the caller decides what it keeps. Throws yagi::RunTimeError when
// the engine cannot analyse a trial (the field then holds that trial).
MaximizeOutcome run_maximizer(yagi::DesignRecord& design, const MaximizeRequest& request,
                              AnalysisWorkspace& workspace, const MaximizeHooks& hooks = {});

}  // namespace argelon
