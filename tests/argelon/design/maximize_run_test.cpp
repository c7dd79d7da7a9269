// The maximizer's run on a real design: the trial values as the field holds
// them, the hooks, the bound on the designs evaluated and the refused run.
#include "argelon/design/maximize_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/core/number_text.h"

namespace argelon {
namespace {

// A three-element 20 m beam in feet and inches.
yagi::DesignRecord three_element() {
    yagi::DesignRecord d;
    d.n = 3;
    d.element(1) = {"35.6", "0", ".875"};
    d.element(2) = {"33.5", "8.5", ".875"};
    d.element(3) = {"31.6", "17", ".875"};
    return d;
}

MaximizeRequest reflector_length() {
    MaximizeRequest r;
    r.choice = {MaximizeObjective::ForwardGain, MaximizeDimension::Length};
    r.element = 1;
    r.lower = 14.0;
    r.centre = 14.2;
    r.upper = 14.35;
    return r;
}

struct Recorded {
    std::vector<double> values;
    std::vector<double> metrics;
};

TEST(MaximizeRunTest, TrialsAreTheNumberTextsOfTheClimbsValues) {
    yagi::DesignRecord d = three_element();
    auto work = std::make_unique<AnalysisWorkspace>();
    Recorded seen;
    MaximizeHooks hooks;
    hooks.step_done = [&seen](double v, const MaximizeTrial& t, const ClimbStep&) {
        seen.values.push_back(v);
        seen.metrics.push_back(t.results.row(2).gain_dbi);
        // The VSWR is taken against F2.
        EXPECT_EQ(t.results.row(2).vswr, 1.0);
    };
    const MaximizeOutcome out = run_maximizer(d, reflector_length(), *work, hooks);
    ASSERT_EQ(out.end, MaximizeEnd::Finished);
    ASSERT_GE(seen.values.size(), 3u);
    EXPECT_EQ(out.evaluations, static_cast<int>(seen.values.size()));
    // 35.6 first, then 1 % longer as the field's text holds it.
    EXPECT_EQ(seen.values[0], 35.6);
    EXPECT_EQ(seen.values[1], yagi::value(yagi::numtext(35.6 * 1.01)));
    // The first trial lowered the gain, so the climb crossed to the other side.
    ASSERT_LT(seen.metrics[1], seen.metrics[0]);
    EXPECT_EQ(seen.values[2], yagi::value(yagi::numtext(seen.values[1] * 0.99 * 0.99)));
    // The summary holds the last continuing step; the proposal is that value.
    EXPECT_DOUBLE_EQ(out.proposal, seen.values[seen.values.size() - 2]);
    EXPECT_EQ(out.latest.results.row(2).gain_dbi, seen.metrics[seen.metrics.size() - 2]);
    // The field holds the last value tried.
    EXPECT_EQ(yagi::value(d.element(1).length), seen.values.back());
}

TEST(MaximizeRunTest, AStoppedRunLeavesTheTrialValueAndABoundedOneCounts) {
    yagi::DesignRecord d = three_element();
    auto work = std::make_unique<AnalysisWorkspace>();
    int frequencies = 0;
    MaximizeHooks hooks;
    // Stop after the first frequency of the first trial.
    hooks.frequency_done = [&frequencies](int) { return ++frequencies < 4; };
    MaximizeOutcome out = run_maximizer(d, reflector_length(), *work, hooks);
    EXPECT_EQ(out.end, MaximizeEnd::Stopped);
    EXPECT_EQ(out.evaluations, 1);
    EXPECT_EQ(d.element(1).length, yagi::numtext(35.6 * 1.01));

    d = three_element();
    MaximizeRequest bounded = reflector_length();
    bounded.max_designs = 2;
    out = run_maximizer(d, bounded, *work);
    EXPECT_EQ(out.end, MaximizeEnd::StepLimit);
    EXPECT_EQ(out.evaluations, 2);
}

TEST(MaximizeRunTest, OnlyElementOnesPositionIsRefused) {
    MaximizeRequest r = reflector_length();
    EXPECT_FALSE(maximize_refused(r));
    r.choice.dimension = MaximizeDimension::Position;
    EXPECT_TRUE(maximize_refused(r));
    r.element = 2;
    EXPECT_FALSE(maximize_refused(r));
}

}  // namespace
}  // namespace argelon
