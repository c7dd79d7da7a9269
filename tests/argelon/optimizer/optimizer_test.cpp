// The optimizer on real designs: a detuned example found back, candidates that
// fail the checks never kept, the same seed giving the same search, a stop
// keeping the best so far.
#include "argelon/optimizer/optimizer.h"

#include <gtest/gtest.h>

#include <string>

#include "argelon/optimizer/candidate_checks.h"
#include "common/core/design_file.h"
#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"

namespace argelon {
namespace {

yagi::DesignRecord example(const std::string& name) {
    return yagi::read_design(std::string(YAGI_EXAMPLES) + "/" + name, yagi::kArgelonLimits,
                             yagi::DesignRecord{});
}

// The 10-element 2 m example with every director 5 % long.
yagi::DesignRecord detuned_ten_element() {
    yagi::DesignRecord d = example("10EL2M.INP");
    for (int k = 3; k <= d.n; ++k) {
        d.element(k).length = yagi::numtext(as_stored(yagi::value(d.element(k).length) * 1.05));
    }
    return d;
}

OptimizeRequest two_metre_request(const std::string& vary, int n, int evaluations) {
    OptimizeRequest r;
    r.vary = parse_vary(vary, n, false);
    r.band = {144.0, 148.0, 3, {}};
    r.max_evaluations = evaluations;
    return r;
}

double objective_at_start(const yagi::DesignRecord& d, const OptimizeRequest& r,
                          AnalysisPool& pool) {
    return objective_of(band_figures(yagi::derive_engine_geometry(d), r.band, pool), r.goal,
                        r.aggregate);
}

// Every figure of the 21-point table as a 10-element 2 m Yagi can show it: no
// gain of tens of dBi, no feed resistance near 0 (the freaks of a band
// average, where the currents run away near a director resonance).
void expect_no_freak(const std::vector<BandPoint>& table) {
    ASSERT_EQ(table.size(), 21u);
    for (const BandPoint& p : table) {
        EXPECT_GT(p.gain_dbi, 10.0) << p.frequency;
        EXPECT_LT(p.gain_dbi, 15.0) << p.frequency;
        EXPECT_GT(p.fb_db, 5.0) << p.frequency;
        EXPECT_GT(p.r, 2.0) << p.frequency;
        EXPECT_LT(p.vswr, 5.0) << p.frequency;
    }
}

TEST(OptimizerTest, TheDetunedExampleComesBackAtLeastAsGoodAsTheOriginal) {
    AnalysisPool pool(2);
    const yagi::DesignRecord detuned = detuned_ten_element();
    const OptimizeRequest r = two_metre_request("lengths", detuned.n, 1000);
    const double original = objective_at_start(example("10EL2M.INP"), r, pool);
    const OptimizeResult result = optimize(detuned, r, pool);
    ASSERT_TRUE(result.found);
    EXPECT_LT(result.start_objective, original - 1.0);  // detuning costs over a point
    EXPECT_GE(result.best_objective, original);
    EXPECT_LE(result.evaluations, 1000);
    EXPECT_FALSE(result.stopped_early);
    // The best design's texts give its figures.
    EXPECT_EQ(objective_at_start(result.best, r, pool), result.best_objective);
    BandSpec across = r.band;
    across.points = 21;
    expect_no_freak(band_figures(yagi::derive_engine_geometry(result.best), across, pool));
}

TEST(OptimizerTest, BoundsThatAllowCrossingElementsNeverGiveThem) {
    // Positions free by 60 %: director 1 (22.5 in.) may go behind the driven
    // element (16 in.), director 2 (33.5 in.) onto director 1, and so on.
    AnalysisPool pool(1);
    const yagi::DesignRecord d = example("10EL2M.INP");
    OptimizeRequest r = two_metre_request("positions", d.n, 600);
    r.bounds = 0.6;
    const OptimizeResult result = optimize(d, r, pool);
    ASSERT_TRUE(result.found);
    EXPECT_GT(result.refused, 0);
    const yagi::EngineGeometry start = yagi::derive_engine_geometry(d);
    const yagi::EngineGeometry best = yagi::derive_engine_geometry(result.best);
    EXPECT_TRUE(elements_clear(best, boom_order(start)));
    EXPECT_TRUE(figures_sound(result.best_points));
    EXPECT_GE(result.best_objective, result.start_objective);
}

TEST(OptimizerTest, TheSameSeedGivesTheSameSearch) {
    AnalysisPool pool(2);
    const yagi::DesignRecord d = detuned_ten_element();
    OptimizeRequest r = two_metre_request("all", d.n, 400);
    r.seed = 1;
    const OptimizeResult a = optimize(d, r, pool);
    const OptimizeResult b = optimize(d, r, pool);
    EXPECT_EQ(a.best_values, b.best_values);
    EXPECT_EQ(a.best_objective, b.best_objective);
    EXPECT_EQ(a.evaluations, b.evaluations);
    r.seed = 2;  // its global search finds another start for the local one
    const OptimizeResult c = optimize(d, r, pool);
    EXPECT_NE(a.best_values, c.best_values);
}

TEST(OptimizerTest, AStopKeepsTheBestDesignSoFar) {
    AnalysisPool pool(1);
    const yagi::DesignRecord d = detuned_ten_element();
    const OptimizeRequest r = two_metre_request("lengths", d.n, 5000);
    int progress_calls = 0;
    OptimizeHooks hooks;
    hooks.stop_requested = [&progress_calls] { return progress_calls >= 150; };
    hooks.progress = [&progress_calls](int evaluations, bool found, double) {
        ++progress_calls;
        EXPECT_EQ(evaluations, progress_calls);
        EXPECT_TRUE(found);
    };
    const OptimizeResult result = optimize(d, r, pool, hooks);
    EXPECT_TRUE(result.stopped_early);
    EXPECT_EQ(result.evaluations, 150);
    EXPECT_GE(result.best_objective, result.start_objective);
    EXPECT_EQ(objective_at_start(result.best, r, pool), result.best_objective);
}

TEST(OptimizerTest, TheStartingDesignMustBeAnalysable) {
    // Two elements at the same position: the mutual impedance divides by zero.
    const yagi::DesignRecord d = yagi::read_design(std::string(YAGI_FIXTURES) + "/SAMEPOS.INP",
                                                   yagi::kArgelonLimits, yagi::DesignRecord{});
    AnalysisPool pool(1);
    OptimizeRequest r = two_metre_request("lengths", d.n, 50);
    r.band = {14.0, 14.35, 3, {}};
    EXPECT_THROW(optimize(d, r, pool), yagi::RunTimeError);
}

}  // namespace
}  // namespace argelon
