#include "argelon/graphics/smith_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "argelon/engine/sweep.h"
#include "argelon/engine/vswr.h"
#include "common/core/number_text.h"
#include "tests/argelon/graphics/plot_test_support.h"

namespace argelon::testing {
namespace {

// A chart of the given feed impedances at 14.0, 14.1, ... MHz, plain kind.
SmithChartInput chart_of(std::initializer_list<std::pair<double, double>> impedances) {
    SmithChartInput input;
    int i = 0;
    for (const auto& [r, x] : impedances) {
        ++i;
        input.sweep.row(i) = SweepRow{14.0 + 0.1 * (i - 1), r, x, r, x};
    }
    input.sweep.n = i;
    input.centre_index = (i + 1) / 2;
    input.normalized_radiation_resistance = 52.0;
    return input;
}

TEST(SmithPoints, ReflectionCoefficientTurnedAQuarterTurn) {
    struct Case {
        double r, x;
        double px, py;
    };
    // G = (Z - 52) / (Z + 52); x = 320 + 192 Im G, y = 100 + 80.64 Re G.
    const Case cases[] = {
        {52, 0, 320, 100},                             // matched: the centre
        {0, 0, 320, 100 - 80.64},                      // short circuit: G = -1, the top
        {0, 52, 320 + 192, 100},                       // +j52: G = j, the right edge
        {0, -52, 320 - 192, 100},                      // -j52: G = -j, the left edge
        {156, 0, 320, 100 + 80.64 / 2},                // 3 Z0: G = 1/2
        {52, 52, 320 + 192 * 0.4, 100 + 80.64 * 0.2},  // (1 + j) Z0: G = (1 + 2j) / 5
    };
    for (const Case& c : cases) {
        const SmithPoint p = smith_points(chart_of({{c.r, c.x}})).front();
        EXPECT_NEAR(p.x, c.px, 1e-4) << c.r << "," << c.x;
        EXPECT_NEAR(p.y, c.py, 1e-4) << c.r << "," << c.x;
    }
    // R much larger than Z0 approaches the open-circuit point at the bottom.
    const SmithPoint open = smith_points(chart_of({{1e6, 0}})).front();
    EXPECT_NEAR(open.x, 320, 1e-9);
    EXPECT_GT(open.y, 180.6);
    EXPECT_LT(open.y, 180.64);
}

TEST(SmithChart, MatchedImpedanceAtTheCentreWithItsStartCircle) {
    TestScreen t(12);
    draw_smith_chart(t.screen, chart_of({{52, 0}}), kStamp);
    // START circle of radius 5 about (320, 100 v); END cross on the same point.
    EXPECT_EQ(t.canvas.point(325, 240), 7);
    EXPECT_EQ(t.canvas.point(315, 240), 7);
    EXPECT_EQ(t.canvas.point(320, 235), 7);
    EXPECT_EQ(t.canvas.point(320, 240), 7) << "the cross through the centre";
    EXPECT_TRUE(pixels_of_colour(t.canvas, 14).empty()) << "one step draws no curve";
}

TEST(SmithChart, NormalizedChartPutsTheCentreStepNearTheCentre) {
    const FixtureDesign d = fixture_design("3EL20M.INP");
    auto work = std::make_unique<AnalysisWorkspace>();
    SmithChartInput input;
    ResultTable results;
    run_sweep(d.geometry, SweepRequest{14.0, 0.02, 21}, *work, input.sweep, results);
    const VswrSummary v = compute_vswr(input.sweep, results, 6);
    input.centre_index = v.centre_index;
    input.normalized_radiation_resistance = v.normalized_radiation_resistance;
    input.kind = SmithKind::Normalized;
    const SmithPoint centre = smith_points(input)[5];
    EXPECT_NEAR(centre.x, 320, 0.01);
    EXPECT_NEAR(centre.y, 100, 0.01);
    // The plain chart puts the same step elsewhere: the feed is not 52 ohms.
    input.kind = SmithKind::Plain;
    const SmithPoint plain = smith_points(input)[5];
    EXPECT_GT(std::hypot(plain.x - 320, plain.y - 100), 5.0);
}

TEST(SmithChart, TextsOfBothKinds) {
    SmithChartInput input = chart_of({{30, -20}, {40, 0}, {60, 25}});
    input.file_name = "3EL20M.INP";
    TestScreen plain(12);
    draw_smith_chart(plain.screen, input, kStamp);
    const yagi::Canvas& c = plain.canvas;
    EXPECT_EQ(cell_text(c, 1, 1, 27), "SMITH CHART OF 3EL20M YAGI ");
    EXPECT_EQ(cell_text(c, 1, 56, 24), "START (O)  =  14.000 MHZ");
    EXPECT_EQ(cell_text(c, 2, 56, 24), "END (X)    =  14.200 MHZ");
    EXPECT_EQ(cell_text(c, 3, 56, 24), "NORMALIZED =  14.100 MHZ");
    EXPECT_EQ(cell_text(c, 4, 60, 20), "CURSOR =  14.000 MHZ");
    EXPECT_EQ(cell_text(c, 30, 31, 20), std::string("NORMALIZED TO  52.0") + char(234));
    EXPECT_EQ(cell_text(c, 29, 1, 35), "PRESS <C> TO TOGGLE 2:1 VSWR CIRCLE");
    EXPECT_EQ(cell_text(c, 30, 1, 12), "ARGELON 3.0 ");
    EXPECT_EQ(cell_text(c, 29, 75, 5), "12:00");
    EXPECT_EQ(cell_text(c, 30, 70, 10), "01-02-2024");
    EXPECT_TRUE(shows_graph_text(c, 66, 312, "NEGATIVE REACTANCE", 1));
    EXPECT_TRUE(shows_graph_text(c, 572, 168, "POSITIVE REACTANCE", 2));
    EXPECT_TRUE(shows_graph_text(c, 317, 446, "8", 1));  // 186 v: the infinity sign
    EXPECT_TRUE(shows_graph_text(c, 307, 235, "1.0"));   // (k + 97) v

    input.kind = SmithKind::Normalized;
    input.normalized_radiation_resistance = 94.84;
    TestScreen normalized(12);
    draw_smith_chart(normalized.screen, input, kStamp);
    EXPECT_EQ(cell_text(normalized.canvas, 30, 24, 32),
              std::string("MATCHED AND NORMALIZED TO  94.8") + char(234));
}

TEST(SmithChart, CursorWrapsAtBothEnds) {
    const SmithChartInput input = chart_of({{30, -20}, {40, -5}, {52, 0}, {60, 10}, {75, 30}});
    TestScreen t(12);
    SmithChartState state = draw_smith_chart(t.screen, input, kStamp);
    EXPECT_EQ(state.cursor, 1);
    const std::vector<SmithPoint> points = smith_points(input);
    auto mark_shown = [&](int step) {
        const SmithPoint& p = points[static_cast<std::size_t>(step - 1)];
        const int x = yagi::to_pixel(p.x);
        const int y = yagi::to_pixel(p.y * 2.4);
        return t.canvas.point(x + 3, y) == 7 && t.canvas.point(x - 3, y) == 7;
    };

    smith_chart_key(t.screen, input, state, SmithKey::Down);
    EXPECT_EQ(state.cursor, 5) << "Down at step 1 goes to step n";
    EXPECT_TRUE(mark_shown(5));
    EXPECT_EQ(cell_text(t.canvas, 4, 68, 8), "  14.400");
    smith_chart_key(t.screen, input, state, SmithKey::Up);
    EXPECT_EQ(state.cursor, 1) << "Up at step n goes to step 1";
    EXPECT_EQ(cell_text(t.canvas, 4, 68, 8), "  14.000");
    smith_chart_key(t.screen, input, state, SmithKey::Up);
    smith_chart_key(t.screen, input, state, SmithKey::Up);
    EXPECT_EQ(state.cursor, 3);
    EXPECT_TRUE(mark_shown(3));
    EXPECT_FALSE(mark_shown(2)) << "the old mark is erased";
    EXPECT_EQ(cell_text(t.canvas, 4, 68, 8), "  14.200");
}

TEST(SmithChart, CTogglesTheTwoToOneCircle) {
    const SmithChartInput input = chart_of({{30, -20}, {40, -5}});
    TestScreen t(12);
    SmithChartState state = draw_smith_chart(t.screen, input, kStamp);
    EXPECT_EQ(state.circle_colour, 11);
    // Dots of radius 65 about (320, 100): t = 1, 11, ... 751 in steps of
    // 30 / 57.29577951 degrees; t = 171 lies at 89.5 degrees, near the top.
    auto dot = [](int t) {
        const double a = t * 30.0 / 57.29577951 / 57.29577951;
        return Pixel{yagi::to_pixel(320 + 65 * std::cos(a)),
                     yagi::to_pixel((100 + 65 * std::sin(a) / 2.4) * 2.4)};
    };
    smith_chart_key(t.screen, input, state, SmithKey::ToggleCircle);
    EXPECT_EQ(cell_text(t.canvas, 29, 1, 35), std::string(35, ' '));
    EXPECT_EQ(state.circle_colour, 0);
    for (const int step : {1, 171, 351, 511}) {
        const Pixel p = dot(step);
        EXPECT_EQ(t.canvas.point(p.first, p.second), 11) << step;
    }
    smith_chart_key(t.screen, input, state, SmithKey::ToggleCircle);
    EXPECT_EQ(state.circle_colour, 11);
    for (const int step : {1, 171, 351, 511}) {
        const Pixel p = dot(step);
        EXPECT_EQ(t.canvas.point(p.first, p.second), 0) << step;
    }
}

TEST(SmithChart, GridGeometryInEveryMode) {
    struct Case {
        int mode;
        int top;     // 100 v - 80 v: the outer circle's top row
        int bottom;  // 100 v + 80 v
    };
    const Case cases[] = {{12, 48, 432}, {9, 35, 315}, {2, 20, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TestScreen t(c.mode);
        draw_smith_chart(t.screen, chart_of({{52, 0}, {60, 5}}), kStamp);
        EXPECT_NE(t.canvas.point(320, c.top), 0);
        EXPECT_NE(t.canvas.point(320 + 192, (c.top + c.bottom) / 2), 0);
        // The markers use colour 7 in every mode; in mode 2 every colour shows alike.
        EXPECT_NE(t.canvas.point(325, (c.top + c.bottom) / 2), 0);
    }
}

}  // namespace
}  // namespace argelon::testing
