#include "argelon/engine/sweep.h"

#include <gtest/gtest.h>

#include "argelon/engine/impedance_text.h"
#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"
#include "tests/argelon/engine/engine_test_designs.h"

namespace argelon::testing {
namespace {

class SweepTest : public ::testing::Test {
  protected:
    SweepOutcome sweep(double start, double step, int steps = kMaxSweepSteps,
                       const SweepStepHook& hook = {}) {
        return run_sweep(three_element_yagi(), SweepRequest{start, step, steps}, work_, sweep_,
                         results_, hook);
    }
    AnalysisWorkspace work_;
    SweepTable sweep_;
    ResultTable results_;
};

TEST_F(SweepTest, TwentyOneStepsFromFourteenByTwoHundredths) {
    // Worked figures: 21 rows from 14 to 14.4 MHz, default centre 14.2 (step 11).
    const SweepOutcome out = sweep(14.0, 0.02);
    EXPECT_EQ(out.n, 21);
    EXPECT_FALSE(out.stopped);
    double f = 14.0;
    for (int i = 1; i <= 21; ++i) {
        EXPECT_EQ(sweep_.row(i).frequency, f) << i;  // accumulated, not f0 + (i - 1) d
        EXPECT_EQ(results_.row(i).frequency, f);
        f += 0.02;
    }
    EXPECT_EQ(yagi::format_mask("###.###", sweep_.row(21).frequency), " 14.400");
    EXPECT_EQ(default_centre_index(21), 11);
    EXPECT_EQ(yagi::format_mask("###.###", sweep_.row(11).frequency), " 14.200");

    // Each step is one analysis at its frequency.
    AnalysisWorkspace check;
    const AnalysisResult a = analyse(three_element_yagi(), sweep_.row(5).frequency, check);
    EXPECT_EQ(sweep_.row(5).feed_r, a.feed.re);
    EXPECT_EQ(sweep_.row(5).feed_x, a.feed.im);
    EXPECT_EQ(results_.row(5).gain_dbi, a.forward.gain_dbi);
    EXPECT_EQ(results_.row(5).fb_db, a.forward.fb_db);
    EXPECT_EQ(sweep_.impedance_text(5), impedance_text(a.feed.re, a.feed.im));
}

TEST_F(SweepTest, CentreFrequencyMustBeListedToAThousandth) {
    sweep(14.0, 0.02);
    struct Case {
        double fc;
        int index;
    };
    // The last step, accumulated, lies a little off 14.4; typed as 14.4 it is listed.
    ASSERT_NE(sweep_.row(21).frequency, 14.4);
    for (const Case& c : {Case{14.2, 11}, Case{14.2004, 11}, Case{14.1996, 11}, Case{14.0, 1},
                          Case{14.4, 21}, Case{14.21, 0},  // halfway between two steps
                          Case{13.9996, 1},  // differs from step 1 beyond the third decimal
                          Case{14.5, 0}}) {
        EXPECT_EQ(find_listed_step(sweep_, c.fc), c.index) << c.fc;
    }
}

TEST_F(SweepTest, ZeroIncrementComputesOneStep) {
    EXPECT_EQ(sweep(14.2, 0.0).n, 1);
    EXPECT_EQ(sweep_.row(1).frequency, 14.2);
}

TEST_F(SweepTest, StoppingAfterStepSevenKeepsSixRows) {
    const SweepOutcome out = sweep(14.0, 0.02, kMaxSweepSteps, [](int step) { return step < 7; });
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(out.n, 6);
    EXPECT_EQ(sweep_.n, 6);
    EXPECT_EQ(results_.n, 6);
    EXPECT_EQ(default_centre_index(6), 3);
}

TEST_F(SweepTest, EngineFailureKeepsTheStepsCompleted) {
    // The third step falls on 0 MHz.
    EXPECT_THROW(sweep(0.04, -0.02), yagi::RunTimeError);
    EXPECT_EQ(sweep_.n, 2);
    EXPECT_EQ(results_.n, 2);
}

}  // namespace
}  // namespace argelon::testing
