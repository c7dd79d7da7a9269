// The figures across the band, the VSWR both ways, the objective and the
// checks a candidate must pass.
#include "argelon/optimizer/band_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "argelon/engine/sweep.h"
#include "argelon/engine/vswr.h"
#include "argelon/optimizer/candidate_checks.h"
#include "common/core/design_file.h"

namespace argelon {
namespace {

yagi::EngineGeometry three_element() {
    const yagi::DesignRecord d = yagi::read_design(std::string(YAGI_FIXTURES) + "/3EL20M.INP",
                                                   yagi::kArgelonLimits, yagi::DesignRecord{});
    return yagi::derive_engine_geometry(d);
}

TEST(BandFiguresTest, PointsRunFromEdgeToEdge) {
    EXPECT_EQ(band_frequencies({14.0, 14.4, 3, {}}), (std::vector<double>{14.0, 14.2, 14.4}));
    EXPECT_EQ(band_frequencies({14.0, 14.4, 1, {}}), (std::vector<double>{14.2}));
    const std::vector<double> f = band_frequencies({144.0, 148.0, 21, {}});
    ASSERT_EQ(f.size(), 21u);
    EXPECT_EQ(f.front(), 144.0);
    EXPECT_EQ(f.back(), 148.0);
    EXPECT_EQ(f[10], 146.0);
}

TEST(BandFiguresTest, ArgelonsVswrIsTheSweepsMatchedAtTheCentre) {
    // The 5-point band 14.0 .. 14.4 against a sweep of the same five steps
    // (14.0 + 0.1 i) with its centre at step 3.
    const yagi::EngineGeometry g = three_element();
    AnalysisPool pool(2);
    const std::vector<BandPoint> points = band_figures(g, {14.0, 14.4, 5, {}}, pool);
    AnalysisWorkspace work;
    SweepTable sweep;
    ResultTable results;
    run_sweep(g, {14.0, 0.1, 5}, work, sweep, results);
    compute_vswr(sweep, results, 3);
    ASSERT_EQ(points.size(), 5u);
    for (int i = 1; i <= 5; ++i) {
        const BandPoint& p = points[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(p.frequency, sweep.row(i).frequency, 1e-12);
        EXPECT_NEAR(p.gain_dbi, results.row(i).gain_dbi, 1e-9) << i;
        EXPECT_NEAR(p.r, sweep.row(i).feed_r, 1e-9) << i;
        EXPECT_NEAR(p.vswr, results.row(i).vswr, 1e-9) << i;
    }
    EXPECT_EQ(points[2].vswr, 1.0);

    // With an even count the centre is analysed for the match only: the edges
    // of a 2-point band show the VSWR of the 3-point one.
    const std::vector<BandPoint> two = band_figures(g, {14.0, 14.4, 2, {}}, pool);
    const std::vector<BandPoint> three = band_figures(g, {14.0, 14.4, 3, {}}, pool);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].vswr, three[0].vswr);
    EXPECT_EQ(two[1].vswr, three[2].vswr);
}

TEST(BandFiguresTest, VswrAgainstATargetResistance) {
    // Independent figures: |Z - R0| / |Z + R0| = rho, VSWR = (1 + rho) / (1 - rho).
    EXPECT_DOUBLE_EQ(vswr_against(50.0, 0.0, 50.0), 1.0);
    EXPECT_DOUBLE_EQ(vswr_against(100.0, 0.0, 50.0), 2.0);
    EXPECT_DOUBLE_EQ(vswr_against(25.0, 0.0, 50.0), 2.0);
    // 50 + j50: rho = 50 / sqrt(100^2 + 50^2) = 0.4472, VSWR 2.618.
    EXPECT_NEAR(vswr_against(50.0, 50.0, 50.0), 2.618034, 1e-6);
    const yagi::EngineGeometry g = three_element();
    AnalysisPool pool(1);
    for (const BandPoint& p : band_figures(g, {14.0, 14.4, 3, 50.0}, pool)) {
        EXPECT_DOUBLE_EQ(p.vswr, vswr_against(p.r, p.x, 50.0));
    }
}

TEST(BandFiguresTest, ObjectiveTakesTheWorstOrTheMean) {
    const std::vector<BandPoint> points = {{14.0, 7.0, 20.0, 30, 0, 1.5},
                                           {14.2, 7.5, 30.0, 30, 0, 1.0},
                                           {14.4, 8.0, 10.0, 30, 0, 2.5}};
    const Goal goal{1.0, 0.1, 1.0};
    // Worst: gain 7, F/B 10, VSWR 2.5 -> 7 + 1 - 2.5.
    EXPECT_DOUBLE_EQ(objective_of(points, goal, Aggregate::Worst), 5.5);
    // Mean: gain 7.5, F/B 20, VSWR 5/3 -> 7.5 + 2 - 1.6667.
    EXPECT_DOUBLE_EQ(objective_of(points, goal, Aggregate::Mean), 7.5 + 2.0 - 5.0 / 3.0);
    EXPECT_DOUBLE_EQ(objective_of(points, {0.0, 1.0, 0.0}, Aggregate::Worst), 10.0);
}

TEST(CandidateChecksTest, ElementsKeepTheirOrderAndTheirDistance) {
    yagi::EngineGeometry g = three_element();
    const std::vector<int> order = boom_order(g);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(elements_clear(g, order));
    // Director behind the driven element: crossed.
    yagi::EngineGeometry crossed = g;
    crossed.y[3] = g.y[2] - 0.1;
    EXPECT_FALSE(elements_clear(crossed, order));
    // Closer than the two diameters together (4 radii), and just that far.
    yagi::EngineGeometry close = g;
    close.y[3] = g.y[2] + 3.9 * g.a[2];
    EXPECT_FALSE(elements_clear(close, order));
    close.y[3] = g.y[2] + 4.0 * g.a[2];
    EXPECT_TRUE(elements_clear(close, order));
    // A driven element ahead of the reflector position keeps that order.
    yagi::EngineGeometry ahead = g;
    ahead.n = 2;
    ahead.y[2] = -1.5;
    EXPECT_EQ(boom_order(ahead), (std::vector<int>{2, 1}));
}

TEST(CandidateChecksTest, FeedResistanceOfFiveOhmsAtEveryPoint) {
    std::vector<BandPoint> points = {{14.0, 7.0, 20.0, 5.0, -3.0, 1.5},
                                     {14.2, 7.5, 30.0, 30.0, 0.0, 1.0}};
    EXPECT_TRUE(figures_sound(points));
    points[0].r = 4.99;
    EXPECT_FALSE(figures_sound(points));
    points[0].r = 30.0;
    points[1].gain_dbi = std::nan("");
    EXPECT_FALSE(figures_sound(points));
}

}  // namespace
}  // namespace argelon
