// The maximizer's hill climb driven by scripted metrics: which values it tries,
// which rows it lists and what it proposes.
#include "argelon/design/maximizer.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace argelon {
namespace {

struct ClimbCase {
    std::string name;
    MaximizeDimension dimension;
    bool reversed;
    std::vector<double> metrics;  // one per evaluated design
    // The values evaluated, starting with the initial one.
    std::vector<double> values;
    // The steps that list a row (0-based step numbers).
    std::vector<int> listed;
    std::optional<double> proposal;  // after the last metric, if the search ends there
};

// Runs the climb over the metrics: the values it evaluated, the steps that listed
// a row, the proposal if it finished.
struct ClimbTrace {
    std::vector<double> values;
    std::vector<int> listed;
    std::optional<double> proposal;
    int iteration = 0;
};

ClimbTrace trace(const ClimbCase& c) {
    HillClimb climb(c.dimension, c.reversed);
    ClimbTrace t;
    double v = c.values.front();
    for (std::size_t k = 0; k < c.metrics.size(); ++k) {
        t.values.push_back(v);
        const ClimbStep s = climb.step(c.metrics[k], v);
        if (s.print_row) {
            t.listed.push_back(static_cast<int>(k));
        }
        if (s.finished) {
            EXPECT_EQ(k + 1, c.metrics.size()) << "finished early";
            t.proposal = s.proposal;
            break;
        }
        v = s.next_value;
    }
    t.iteration = climb.iteration();
    return t;
}

// Expected values are built by hand from the step rules: coarse factor 1.01
// (length) or 1.04 (position) away from the initial value, the other side after
// a worse first trial (v f f), a quarter step back when the coarse search
// overshoots (v / (f f^(1/4))), then fine factors 1.002 or 1.008.
const double kQuarterBack = 1.01 * std::pow(1.01, 0.25);

const std::vector<ClimbCase> kCases = {
    // Worked figure: a length of 1.000 tries 1.01; worse, so next 1.01 x 0.99 x 0.99.
    {"WorseFirstTrialCrossesToTheOtherSide",
     MaximizeDimension::Length,
     false,
     {10.0, 9.0, 10.5},
     {1.0, 1.01, 1.01 * 0.99 * 0.99},
     {0, 1, 2},
     std::nullopt},
    // Better and better, overshoot, a quarter step back into the fine search,
    // one better fine step, then worse: the proposal is the last listed value.
    {"CoarseClimbThenFineSearch",
     MaximizeDimension::Length,
     false,
     {10.0, 11.0, 12.0, 11.5, 11.9, 12.1, 12.05},
     {1.0, 1.01, 1.01 * 1.01, 1.01 * 1.01 * 1.01, 1.01 * 1.01 * 1.01 / kQuarterBack,
      1.01 * 1.01 * 1.01 / kQuarterBack * 1.002, 1.01 * 1.01 * 1.01 / kQuarterBack * 1.002 * 1.002},
     {0, 1, 2, 4, 5},
     1.01 * 1.01 * 1.01 / kQuarterBack * 1.002 * 1.002 / 1.002},
    // A two-element design with its driven element ahead starts downwards.
    {"ReversedLengthStartsDownwards",
     MaximizeDimension::Length,
     true,
     {5.0, 6.0},
     {2.0, 2.0 * 0.99},
     {0, 1},
     std::nullopt},
    {"PositionStepsAreFourPercent",
     MaximizeDimension::Position,
     false,
     {5.0, 4.0, 6.0, 7.0},
     {10.0, 10.0 * 1.04, 10.0 * 1.04 * 0.96 * 0.96, 10.0 * 1.04 * 0.96 * 0.96 * 0.96},
     {0, 1, 2, 3},
     std::nullopt},
    {"ReversedPositionStartsDownwards",
     MaximizeDimension::Position,
     true,
     {5.0, 6.0, 7.0},
     {-3.0, -3.0 * 0.96, -3.0 * 0.96 * 0.96},
     {0, 1, 2},
     std::nullopt},
    // The first trial changes nothing: the initial value is proposed.
    {"UnchangedMetricProposesTheInitialValue",
     MaximizeDimension::Length,
     false,
     {10.0, 10.0},
     {4.0, 4.0 * 1.01},
     {0},
     4.0 * 1.01 / 1.01},
    // Metrics equal to five decimals end the search at the previous value.
    {"EqualToFiveDecimalsFinishes",
     MaximizeDimension::Length,
     false,
     {10.0, 11.0, 11.5, 11.500001},
     {1.0, 1.01, 1.01 * 1.01, 1.01 * 1.01 * 1.01},
     {0, 1, 2},
     1.01 * 1.01 * 1.01 / 1.01},
    {"DifferentInTheFifthDecimalGoesOn",
     MaximizeDimension::Length,
     false,
     {10.0, 11.0, 11.5, 11.50002, 11.4},
     {1.0, 1.01, 1.01 * 1.01, 1.01 * 1.01 * 1.01, 1.01 * 1.01 * 1.01 * 1.01},
     {0, 1, 2, 3},
     std::nullopt},
    // Both sides worse: the third trial crosses back beyond the first one.
    {"BothSidesWorseCrossBack",
     MaximizeDimension::Length,
     false,
     {10.0, 9.0, 9.5, 9.7},
     {1.0, 1.01, 1.01 * 0.99 * 0.99, 1.01 * 0.99 * 0.99 * 1.01 * 1.01},
     {0, 1, 2, 3},
     std::nullopt},
    // The initial value is the reference at the second and third steps, so the
    // drop is noticed from the fourth on; after the quarter step back any design
    // beats the reset best, and the first drop after that ends the fine search.
    {"FineSearchEndsAtTheFirstDrop",
     MaximizeDimension::Position,
     false,
     {10.0, 11.0, 12.0, 11.0, 11.8, 11.7},
     {1.0, 1.04, 1.04 * 1.04, 1.04 * 1.04 * 1.04,
      1.04 * 1.04 * 1.04 / (1.04 * std::pow(1.04, 0.25)),
      1.04 * 1.04 * 1.04 / (1.04 * std::pow(1.04, 0.25)) * 1.008},
     {0, 1, 2, 4},
     1.04 * 1.04 * 1.04 / (1.04 * std::pow(1.04, 0.25)) * 1.008 / 1.008},
    // A drop at the third step is measured against the initial design only.
    {"ThirdStepComparesWithTheInitialDesign",
     MaximizeDimension::Length,
     false,
     {10.0, 12.0, 11.0},
     {1.0, 1.01, 1.01 * 1.01},
     {0, 1, 2},
     std::nullopt},
};

class HillClimbCases : public ::testing::TestWithParam<ClimbCase> {};

TEST_P(HillClimbCases, TriesListsAndProposes) {
    const ClimbCase& c = GetParam();
    const ClimbTrace t = trace(c);
    ASSERT_EQ(t.values.size(), c.values.size());
    for (std::size_t k = 0; k < c.values.size(); ++k) {
        EXPECT_DOUBLE_EQ(t.values[k], c.values[k]) << "value " << k;
    }
    EXPECT_EQ(t.listed, c.listed);
    ASSERT_EQ(t.proposal.has_value(), c.proposal.has_value());
    if (c.proposal) {
        EXPECT_DOUBLE_EQ(*t.proposal, *c.proposal);
    }
}

INSTANTIATE_TEST_SUITE_P(Maximizer, HillClimbCases, ::testing::ValuesIn(kCases),
                         yagi::test::CaseName{});

TEST(HillClimb, WorkedFigureIsExactAndOnlyTheFirstStepDrawsTheHeading) {
    HillClimb climb(MaximizeDimension::Length, false);
    const ClimbStep first = climb.step(7.0, 1.0);
    EXPECT_TRUE(first.heading);
    EXPECT_FALSE(first.open_window);
    EXPECT_EQ(first.next_value, 1.01);
    const ClimbStep second = climb.step(6.0, 1.01);
    EXPECT_FALSE(second.heading);
    EXPECT_TRUE(second.open_window);
    EXPECT_EQ(second.next_value, 1.01 * 0.99 * 0.99);
    EXPECT_NEAR(second.next_value, 0.990, 0.0002);
}

TEST(HillClimb, AMetricThatNeverDropsRunsOnAndCountsEveryListedStep) {
    HillClimb climb(MaximizeDimension::Length, false);
    double v = 1.0;
    for (int k = 0; k < 40; ++k) {
        const ClimbStep s = climb.step(k, v);
        ASSERT_FALSE(s.finished) << k;
        ASSERT_TRUE(s.print_row) << k;
        v = s.next_value;
    }
    // 40 listed rows: iteration 41 is under way, well past the 17 that fit above
    // the summary.
    EXPECT_EQ(climb.iteration(), 41);
    EXPECT_NEAR(v, std::pow(1.01, 40), 1e-12);
}

TEST(HillClimb, TheQuarterStepBackKeepsTheCountAndTheDirection) {
    HillClimb climb(MaximizeDimension::Length, false);
    double v = 1.0;
    for (double m : {1.0, 2.0, 3.0}) {
        v = climb.step(m, v).next_value;
    }
    ASSERT_EQ(climb.iteration(), 4);
    const ClimbStep back = climb.step(2.5, v);
    EXPECT_FALSE(back.print_row);
    EXPECT_FALSE(back.finished);
    EXPECT_EQ(climb.iteration(), 4);
    EXPECT_TRUE(climb.fine());
    EXPECT_EQ(climb.direction(), -1);
    EXPECT_DOUBLE_EQ(climb.factor(), 1.002);
}

TEST(MaximizeChoice, MenuItems) {
    struct Row {
        int item;
        MaximizeObjective objective;
        MaximizeDimension dimension;
    };
    for (const Row& r : {Row{1, MaximizeObjective::ForwardGain, MaximizeDimension::Length},
                         Row{2, MaximizeObjective::FrontToBack, MaximizeDimension::Length},
                         Row{3, MaximizeObjective::ForwardGain, MaximizeDimension::Position},
                         Row{4, MaximizeObjective::FrontToBack, MaximizeDimension::Position}}) {
        const auto c = maximize_choice(r.item);
        ASSERT_TRUE(c.has_value()) << r.item;
        EXPECT_EQ(c->objective, r.objective) << r.item;
        EXPECT_EQ(c->dimension, r.dimension) << r.item;
    }
    EXPECT_FALSE(maximize_choice(0).has_value());
    EXPECT_FALSE(maximize_choice(5).has_value());
    EXPECT_EQ(objective_text(MaximizeObjective::FrontToBack), " F/B");
    EXPECT_EQ(dimension_text(MaximizeDimension::Position), " spacing");
}

TEST(MaximizeElementNames, ListsEveryElement) {
    yagi::DesignRecord d;
    d.n = 4;
    d.element(2).position = "8.5";
    EXPECT_EQ(maximize_element_names(d),
              (std::vector<std::string>{"Reflector", "Driver", "Director # 1", "Director # 2"}));
    // Two elements with the driven one ahead: element 1 directs.
    d.n = 2;
    d.element(2).position = "-4";
    EXPECT_EQ(maximize_element_names(d), (std::vector<std::string>{"Director", "Driver"}));
    d.n = 3;
    EXPECT_EQ(maximize_element_names(d).front(), "Reflector");
}

}  // namespace
}  // namespace argelon
