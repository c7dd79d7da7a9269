/*
 * Runs one optimization through a Search object that writes straight into the caller's
 * OptimizeResult. start scores the unchanged design first; then two run_phase calls hand NLopt a
 * global and then a local algorithm. Each candidate comes back through callback and evaluate,
 * which copies the base geometry, applies the values, checks the candidate and keeps it if it is
 * the best so far. The evaluation count lives in result_ and is shared by both phases, so the
 * local phase gets whatever budget the global one left. current_ is set only while nlopt_optimize
 * runs, so evaluate can force a stop.
 */
#include "argelon/optimizer/optimizer.h"

#include <nlopt.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "argelon/optimizer/candidate_checks.h"
#include "platform/system/run_time_error.h"

namespace argelon {

namespace {

// What a refused candidate scores: below any design's objective.
constexpr double kRefused = -1e100;
// The global search's share of the evaluations; the local one has the rest.
constexpr double kGlobalShare = 0.5;
// The local search ends when no dimension moves by more than the design file
// keeps (five decimals of the length unit).
constexpr double kDimensionTolerance = 1e-5;

struct OptDeleter {
    void operator()(nlopt_opt opt) const { nlopt_destroy(opt); }
};
using Opt = std::unique_ptr<std::remove_pointer_t<nlopt_opt>, OptDeleter>;

class Search {
  public:
    Search(const yagi::DesignRecord& design, const OptimizeRequest& request, AnalysisPool& pool,
           const OptimizeHooks& hooks, OptimizeResult& result)
        : design_(design),
          request_(request),
          pool_(pool),
          hooks_(hooks),
          result_(result),
          base_(yagi::derive_engine_geometry(design)),
          order_(boom_order(base_)) {}

    void start();
    // One phase with the given algorithm and at most `budget` evaluations.
    void run_phase(nlopt_algorithm algorithm, int budget);
    // Stops on either a stop request or the shared evaluation budget, whichever phase is running.
    bool over() const {
        return result_.stopped_early || result_.evaluations >= request_.max_evaluations;
    }

  private:
    static double callback(unsigned n, const double* x, double* grad, void* data);
    double evaluate(const double* x);
    // False when the candidate is refused; its figures otherwise.
    bool assess(const yagi::EngineGeometry& geometry, std::vector<BandPoint>& points);
    void keep_if_best(const double* x, const std::vector<BandPoint>& points, double value);

    const yagi::DesignRecord& design_;
    const OptimizeRequest& request_;
    AnalysisPool& pool_;
    const OptimizeHooks& hooks_;
    OptimizeResult& result_;
    yagi::EngineGeometry base_;
    std::vector<int> order_;
    nlopt_opt current_ = nullptr;
    std::exception_ptr failure_;
};

void Search::start() {
    // The starting design counts as one evaluation. band_figures may throw here; nothing catches
    // it, so optimize throws for a start it cannot analyse.
    ++result_.evaluations;
    result_.start_points = band_figures(base_, request_.band, pool_);
    result_.start_objective = objective_of(result_.start_points, request_.goal, request_.aggregate);
    result_.start_sound = elements_clear(base_, order_) && figures_sound(result_.start_points);
    // An unsound start leaves found false, so the first candidate that passes becomes the best
    // whatever its score.
    if (result_.start_sound) {
        result_.found = true;
        result_.best_objective = result_.start_objective;
        result_.best_points = result_.start_points;
        for (const Variable& v : result_.variables) {
            result_.best_values.push_back(v.start);
        }
    }
    if (hooks_.progress) {
        hooks_.progress(result_.evaluations, result_.found, result_.best_objective);
    }
}

bool Search::assess(const yagi::EngineGeometry& geometry, std::vector<BandPoint>& points) {
    if (!elements_clear(geometry, order_)) {
        return false;
    }
    try {
        points = band_figures(geometry, request_.band, pool_);
    } catch (const yagi::RunTimeError&) {
        return false;  // the engine cannot analyse it
    }
    return figures_sound(points);
}

void Search::keep_if_best(const double* x, const std::vector<BandPoint>& points, double value) {
    // Only a strictly higher score replaces the best, so on a tie the earlier design stays.
    if (result_.found && !(value > result_.best_objective)) {
        return;
    }
    result_.found = true;
    result_.best_objective = value;
    result_.best_points = points;
    result_.best_values.clear();
    for (std::size_t i = 0; i < result_.variables.size(); ++i) {
        // Best values are kept rounded as stored, so the final texts match what the engine was
        // given.
        result_.best_values.push_back(as_stored(x[i]));
    }
}

double Search::evaluate(const double* x) {
    // The stop request is polled before the budget test. Once over, the candidate is neither
    // counted nor analysed.
    if (hooks_.stop_requested && hooks_.stop_requested()) {
        result_.stopped_early = true;
    }
    if (over()) {
        nlopt_force_stop(current_);
        return kRefused;
    }
    ++result_.evaluations;
    // A fresh copy per candidate means dimensions not being varied always keep their starting
    // values.
    yagi::EngineGeometry geometry = base_;
    apply_values(design_, result_.variables, x, geometry);
    std::vector<BandPoint> points;
    double value = kRefused;
    if (assess(geometry, points)) {
        value = objective_of(points, request_.goal, request_.aggregate);
        keep_if_best(x, points, value);
    } else {
        ++result_.refused;
    }
    if (hooks_.progress) {
        hooks_.progress(result_.evaluations, result_.found, result_.best_objective);
    }
    return value;
}

double Search::callback(unsigned /*n*/, const double* x, double* /*grad*/, void* data) {
    // data is the this pointer registered with nlopt_set_max_objective in run_phase.
    auto& search = *static_cast<Search*>(data);
    // Nothing may unwind through the library: a fault is kept and raised again
    // once it has returned.
    try {
        return search.evaluate(x);
    } catch (...) {
        search.failure_ = std::current_exception();
        nlopt_force_stop(search.current_);
        return kRefused;
    }
}

void Search::run_phase(nlopt_algorithm algorithm, int budget) {
    const std::vector<Variable>& vars = result_.variables;
    const auto n = static_cast<unsigned>(vars.size());
    // n is 0 when make_variables dropped every reference, for example when all of them start at 0.
    if (n == 0 || budget <= 0 || over()) {
        return;
    }
    const Opt opt(nlopt_create(algorithm, n));
    std::vector<double> lower;
    std::vector<double> upper;
    std::vector<double> x;
    for (std::size_t i = 0; i < vars.size(); ++i) {
        lower.push_back(vars[i].lower);
        upper.push_back(vars[i].upper);
        // A value as stored may lie a rounding outside its bounds.
        x.push_back(std::clamp(result_.found ? result_.best_values[i] : vars[i].start,
                               vars[i].lower, vars[i].upper));
    }
    nlopt_set_lower_bounds(opt.get(), lower.data());
    nlopt_set_upper_bounds(opt.get(), upper.data());
    nlopt_set_max_objective(opt.get(), &Search::callback, this);
    nlopt_set_maxeval(opt.get(), budget);
    // xtol_abs1 applies one absolute tolerance to every dimension.
    nlopt_set_xtol_abs1(opt.get(), kDimensionTolerance);
    current_ = opt.get();
    double value = 0.0;
    // The value that NLopt reports is ignored. The best design is tracked in result_ by
    // keep_if_best instead.
    nlopt_optimize(opt.get(), x.data(), &value);
    current_ = nullptr;
    // failure_ is never reset, so a fault from either phase propagates out of optimize.
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

}  // namespace

OptimizeResult optimize(const yagi::DesignRecord& design, const OptimizeRequest& request,
                        AnalysisPool& pool, const OptimizeHooks& hooks) {
    OptimizeResult result;
    result.variables = make_variables(design, request.vary, request.bounds);
    result.best = design;
    Search search(design, request, pool, hooks, result);
    search.start();
    // The seed is set before both phases, so the global search's random sampling repeats for the
    // same seed.
    nlopt_srand(request.seed);
    // Example: 20000 evaluations and 1 used by start leaves 19999. The global phase gets 9999
    // (truncated). The local phase gets whatever the global one left unused, 10000 if it spent all
    // of its share.
    const int remaining = request.max_evaluations - result.evaluations;
    search.run_phase(NLOPT_GN_CRS2_LM, static_cast<int>(remaining * kGlobalShare));
    search.run_phase(NLOPT_LN_SBPLX, request.max_evaluations - result.evaluations);
    // Without any passing design, best keeps the input design's texts.
    if (result.found) {
        apply_values(result.variables, result.best_values, result.best);
    }
    return result;
}

}  // namespace argelon
