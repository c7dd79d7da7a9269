#pragma once
// The multi-parameter optimizer: many element lengths and positions at once,
// for the weighted sum of gain, F/B and VSWR across a band. A global search
// (NLopt's controlled random search) explores the bounds first, a local one
// (NLopt's subplex) finishes from the best design it found. Every candidate
// passes the checks of candidate_checks.h or is refused; the best design kept
// is always one that passed. The same seed gives the same search.
#include <functional>
#include <vector>

#include "argelon/engine/analysis_pool.h"
#include "argelon/optimizer/band_figures.h"
#include "argelon/optimizer/variables.h"
#include "common/core/design_record.h"

namespace argelon {

struct OptimizeRequest {
    std::vector<VariableRef> vary;
    double bounds = 0.10;  // fraction of each starting value, either way
    BandSpec band;
    Goal goal;
    Aggregate aggregate = Aggregate::Worst;
    unsigned seed = 1;
    int max_evaluations = 20000;  // the starting design's included
};

struct OptimizeHooks {
    // Asked before every evaluation; true ends the search with the best design
    // found so far.
    std::function<bool()> stop_requested;
    // After every evaluation: the count so far and whether a design passed the
    // checks yet, with the best objective.
    std::function<void(int evaluations, bool found, double best)> progress;
};

struct OptimizeResult {
    std::vector<Variable> variables;
    std::vector<BandPoint> start_points;
    double start_objective = 0.0;
    bool start_sound = false;         // the starting design passed the checks
    bool found = false;               // some design passed them (the start included)
    yagi::DesignRecord best;          // the best design's texts
    std::vector<double> best_values;  // as stored, one per variable
    std::vector<BandPoint> best_points;
    double best_objective = 0.0;
    int evaluations = 0;
    int refused = 0;             // candidates that failed the checks
    bool stopped_early = false;  // stop_requested ended it
};

// Throws yagi::RunTimeError when the starting design cannot be analysed.
OptimizeResult optimize(const yagi::DesignRecord& design, const OptimizeRequest& request,
                        AnalysisPool& pool, const OptimizeHooks& hooks = {});

}  // namespace argelon
