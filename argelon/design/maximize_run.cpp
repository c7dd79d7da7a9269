#include "argelon/design/maximize_run.h"

#include <array>

#include "argelon/engine/impedance_text.h"
#include "argelon/engine/vswr.h"
#include "common/core/number_text.h"

namespace argelon {

namespace {

// The VSWR of every trial is taken against the maximizing frequency.
constexpr int kCentreIndex = 2;

}  // namespace

bool maximize_refused(const MaximizeRequest& request) {
    return request.element == 1 && request.choice.dimension == MaximizeDimension::Position;
}

std::string& maximize_field(yagi::DesignRecord& design, const MaximizeRequest& request) {
    yagi::ElementTexts& e = design.element(request.element);
    return request.choice.dimension == MaximizeDimension::Length ? e.length : e.position;
}

double maximize_metric(MaximizeObjective objective, const MaximizeTrial& trial) {
    const ResultRow& r = trial.results.row(kCentreIndex);
    return objective == MaximizeObjective::ForwardGain ? r.gain_dbi : r.fb_db;
}

bool evaluate_trial(const yagi::DesignRecord& design, const MaximizeRequest& request,
                    AnalysisWorkspace& workspace, MaximizeTrial& trial,
                    const std::function<bool(int)>& frequency_done) {
    const yagi::EngineGeometry geometry = yagi::derive_engine_geometry(design);
    const std::array<double, 3> frequencies{request.lower, request.centre, request.upper};
    trial = MaximizeTrial{};
    for (int j = 1; j <= 3; ++j) {
        const double f = frequencies[static_cast<std::size_t>(j - 1)];
        const AnalysisResult a = analyse(geometry, f, workspace);
        SweepRow& row = trial.sweep.row(j);
        row.frequency = f;
        row.feed_r = a.feed.re;
        row.feed_x = a.feed.im;
        trial.sweep.impedance_text(j) = impedance_text(a.feed.re, a.feed.im);
        ResultRow& result = trial.results.row(j);
        result.frequency = f;
        result.gain_dbi = a.forward.gain_dbi;
        result.fb_db = a.forward.fb_db;
        trial.sweep.n = j;
        trial.results.n = j;
        if (frequency_done && !frequency_done(j)) {
            return false;
        }
    }
    compute_vswr(trial.sweep, trial.results, kCentreIndex);
    return true;
}

MaximizeOutcome run_maximizer(yagi::DesignRecord& design, const MaximizeRequest& request,
                              AnalysisWorkspace& workspace, const MaximizeHooks& hooks) {
    // A two-element design whose driven element stands ahead climbs the other way.
    const bool reversed = design.n == 2 && yagi::value(design.element(2).position) < 0;
    HillClimb climb(request.choice.dimension, reversed);
    std::string& text = maximize_field(design, request);
    MaximizeOutcome outcome;
    MaximizeTrial trial;
    for (;;) {
        if (request.max_designs > 0 && outcome.evaluations >= request.max_designs) {
            outcome.end = MaximizeEnd::StepLimit;
            return outcome;
        }
        const double v = yagi::value(text);
        if (!evaluate_trial(design, request, workspace, trial, hooks.frequency_done)) {
            outcome.end = MaximizeEnd::Stopped;
            return outcome;
        }
        ++outcome.evaluations;
        const ClimbStep s = climb.step(maximize_metric(request.choice.objective, trial), v);
        if (hooks.step_done) {
            hooks.step_done(v, trial, s);
        }
        if (s.finished) {
            outcome.end = MaximizeEnd::Finished;
            outcome.proposal = s.proposal;
            return outcome;
        }
        outcome.latest = trial;
        // Each evaluation sees the design exactly as stored.
        text = yagi::numtext(s.next_value);
    }
}

}  // namespace argelon
