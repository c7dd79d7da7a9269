// Analyses side by side: every task runs once on a workspace of its own, the
// lowest failing index's error comes back, and a sweep on the pool gives the
// tables of the sweep in order.
#include "argelon/engine/analysis_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "argelon/engine/sweep.h"
#include "platform/system/run_time_error.h"
#include "tests/argelon/engine/engine_test_designs.h"

namespace argelon::testing {
namespace {

// A 12-element 2 m Yagi in metres: long enough for the matrix to matter.
yagi::EngineGeometry twelve_element_yagi() {
    yagi::EngineGeometry g;
    g.n = 12;
    for (int e = 1; e <= g.n; ++e) {
        const auto i = static_cast<std::size_t>(e);
        g.h[i] = e == 1 ? 0.505 : (e == 2 ? 0.49 : 0.47 - 0.002 * e);
        g.y[i] = e == 1 ? 0.0 : 0.2 + 0.35 * (e - 2);
        g.a[i] = 0.003;
    }
    return g;
}

TEST(AnalysisPoolTest, EveryIndexRunsOnceOnTheWorkspaceOfItsThread) {
    for (int threads : {1, 2, 3}) {
        AnalysisPool pool(threads);
        EXPECT_EQ(pool.threads(), threads);
        for (int count : {0, 1, 5, 40}) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            std::mutex m;
            std::set<const AnalysisWorkspace*> seen;
            pool.run(count, [&](int i, AnalysisWorkspace& w) {
                runs[static_cast<std::size_t>(i)].fetch_add(1);
                const std::lock_guard<std::mutex> lock(m);
                seen.insert(&w);
            });
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << threads << " " << i;
            }
            EXPECT_LE(seen.size(), static_cast<std::size_t>(threads));
        }
    }
}

TEST(AnalysisPoolTest, TheLowestFailingIndexsErrorComesBack) {
    AnalysisPool pool(3);
    std::atomic<int> runs{0};
    try {
        pool.run(20, [&](int i, AnalysisWorkspace&) {
            runs.fetch_add(1);
            if (i == 7 || i == 13) {
                throw std::runtime_error(std::to_string(i));
            }
        });
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "7");
    }
    EXPECT_EQ(runs.load(), 20);
    // The pool goes on working after an error.
    std::atomic<int> again{0};
    pool.run(4, [&](int, AnalysisWorkspace&) { again.fetch_add(1); });
    EXPECT_EQ(again.load(), 4);
}

TEST(AnalysisPoolTest, ASweepOnThePoolEqualsTheSweepInOrder) {
    const yagi::EngineGeometry g = twelve_element_yagi();
    AnalysisWorkspace work;
    SweepTable in_order;
    ResultTable in_order_results;
    run_sweep(g, SweepRequest{144.0, 0.2, kMaxSweepSteps}, work, in_order, in_order_results);
    for (int threads : {1, 2, 4}) {
        AnalysisPool pool(threads);
        SweepTable sweep;
        ResultTable results;
        const SweepOutcome out =
            run_sweep(g, SweepRequest{144.0, 0.2, kMaxSweepSteps}, pool, sweep, results);
        ASSERT_EQ(out.n, kMaxSweepSteps);
        for (int i = 1; i <= kMaxSweepSteps; ++i) {
            EXPECT_EQ(sweep.row(i).frequency, in_order.row(i).frequency) << i;
            EXPECT_EQ(sweep.row(i).feed_r, in_order.row(i).feed_r) << i;
            EXPECT_EQ(sweep.row(i).feed_x, in_order.row(i).feed_x) << i;
            EXPECT_EQ(sweep.impedance_text(i), in_order.impedance_text(i)) << i;
            EXPECT_EQ(results.row(i).gain_dbi, in_order_results.row(i).gain_dbi) << i;
            EXPECT_EQ(results.row(i).fb_db, in_order_results.row(i).fb_db) << i;
        }
    }
}

TEST(AnalysisPoolTest, ASweepOnThePoolKeepsTheStepsBeforeAFailure) {
    AnalysisPool pool(2);
    SweepTable sweep;
    ResultTable results;
    // The third step falls on 0 MHz; so do none after it, which are analysed
    // side by side but dropped.
    EXPECT_THROW(
        run_sweep(three_element_yagi(), SweepRequest{0.04, -0.02, 6}, pool, sweep, results),
        yagi::RunTimeError);
    EXPECT_EQ(sweep.n, 2);
    EXPECT_EQ(results.n, 2);
    // An increment of 0 computes one step.
    run_sweep(three_element_yagi(), SweepRequest{14.0, 0.0, 21}, pool, sweep, results);
    EXPECT_EQ(sweep.n, 1);
}

}  // namespace
}  // namespace argelon::testing
