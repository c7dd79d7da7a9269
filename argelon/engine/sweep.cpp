#include "argelon/engine/sweep.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "argelon/engine/analysis_pool.h"

#include "argelon/engine/impedance_text.h"

namespace argelon {

namespace {

void record_step(SweepTable& sweep, ResultTable& results, int i, const AnalysisResult& a) {
    SweepRow& row = sweep.row(i);
    row.frequency = a.frequency;
    row.feed_r = a.feed.re;
    row.feed_x = a.feed.im;
    sweep.impedance_text(i) = impedance_text(a.feed.re, a.feed.im);
    ResultRow& result = results.row(i);
    result.frequency = a.frequency;
    result.gain_dbi = a.forward.gain_dbi;
    result.fb_db = a.forward.fb_db;
    sweep.n = i;
    results.n = i;
}

}  // namespace

SweepOutcome run_sweep(const yagi::EngineGeometry& geometry, const SweepRequest& request,
                       AnalysisPool& pool, SweepTable& sweep, ResultTable& results) {
    sweep = SweepTable{};
    results = ResultTable{};
    const int last = request.increment == 0.0 ? 1 : std::clamp(request.steps, 1, kMaxSweepSteps);
    // The frequencies as the sweep in order accumulates them.
    std::vector<double> frequencies(static_cast<std::size_t>(last));
    double frequency = request.start;
    for (int i = 1; i <= last; ++i) {
        if (i > 1) {
            frequency += request.increment;
        }
        frequencies[static_cast<std::size_t>(i - 1)] = frequency;
    }
    std::vector<AnalysisResult> analysed(frequencies.size());
    std::vector<std::exception_ptr> errors(frequencies.size());
    pool.run(last, [&](int i, AnalysisWorkspace& workspace) {
        const auto k = static_cast<std::size_t>(i);
        try {
            analysed[k] = analyse(geometry, frequencies[k], workspace);
        } catch (...) {
            errors[k] = std::current_exception();
        }
    });
    for (int i = 1; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (errors[k]) {
            std::rethrow_exception(errors[k]);
        }
        record_step(sweep, results, i, analysed[k]);
    }
    return SweepOutcome{sweep.n, false};
}

SweepOutcome run_sweep(const yagi::EngineGeometry& geometry, const SweepRequest& request,
                       AnalysisWorkspace& workspace, SweepTable& sweep, ResultTable& results,
                       const SweepStepHook& hook) {
    sweep = SweepTable{};
    results = ResultTable{};
    const int last = std::clamp(request.steps, 1, kMaxSweepSteps);
    SweepOutcome outcome;
    double frequency = request.start;
    for (int i = 1; i <= last; ++i) {
        if (i > 1) {
            frequency += request.increment;
        }
        record_step(sweep, results, i, analyse(geometry, frequency, workspace));
        if (hook && !hook(i)) {
            sweep.n = i - 1;
            results.n = i - 1;
            outcome.stopped = true;
            break;
        }
        if (request.increment == 0.0) {
            break;
        }
    }
    outcome.n = sweep.n;
    return outcome;
}

int default_centre_index(int n) {
    return (n + 1) / 2;
}

int find_listed_step(const SweepTable& sweep, double fc) {
    if (sweep.n < 1) {
        return 0;
    }
    // Compared in thousandths throughout: the accumulated last frequency may lie
    // just below the value the user types for it (14.399999999999993 for 14.4).
    const double wanted = std::nearbyint(fc * 1000.0);
    const double first = std::nearbyint(sweep.row(1).frequency * 1000.0);
    const double last = std::nearbyint(sweep.row(sweep.n).frequency * 1000.0);
    if (wanted < std::min(first, last) || wanted > std::max(first, last)) {
        return 0;
    }
    for (int i = 1; i <= sweep.n; ++i) {
        if (std::nearbyint(sweep.row(i).frequency * 1000.0) == wanted) {
            return i;
        }
    }
    return 0;
}

}  // namespace argelon
