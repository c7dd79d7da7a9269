/*
 * Exercises the linear pattern plot through synthetic cuts whose values are known at every angle,
 * then reads the canvas back by colour, graph text pixels and text cells. The checks cover the
 * mapping of dB to pixel rows and its clamp, the 's' key's switch to a ±30 degree view, the 'z'
 * key's -13 dB line, half drawing over ground, and the title texts. A LinearPlotState is read by
 * draw_linear_plot and changed by linear_plot_key. Key tests therefore draw once and then pass the
 * same screen, plot and state to every key call.
 */
#include "argelon/graphics/linear_plot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/core/number_text.h"
#include "tests/argelon/graphics/plot_test_support.h"

namespace argelon::testing {
namespace {

constexpr double kGain = 9.0;

// A cut falling `slope` dB per degree from the front, to 100 dB down at most.
std::unique_ptr<PatternPlot> falling_cut(PatternPlane plane, const StackSettings& stack = {},
                                         double slope = 1.0) {
    auto plot = std::make_unique<PatternPlot>();
    plot->grid.plane = plane;
    // Fills angles 0 to 181 for cuts 0 and 1. The H-plane grid takes the angle as its second
    // index, the others as the first. With slope 1, angle 12 gives 9 - 12 = -3, 12 dB down; from
    // angle 100 on, every value is 91 dB.
    for (int a = 0; a <= 181; ++a) {
        const double g = kGain - std::min(slope * a, 100.0);
        for (int s = 0; s <= 1; ++s) {
            if (plane == PatternPlane::H) {
                plot->grid.at(s, a) = g;
            } else {
                plot->grid.at(a, s) = g;
            }
        }
    }
    plot->grid.normalising_gain = kGain;
    plot->stack = stack;
    plot->element_count = 5;
    // The odd frequency lets the title test see the text cut to three decimals.
    plot->frequency_text = yagi::numtext(50.1000001);
    return plot;
}

// Pixel row of the curve at a value `below` dB down, mode 12 (v = 2.4).
int row_at(double below) {
    // Example: 12 dB down is row 3 x 12 + 8 = 44, times 2.4 = 105.6, pixel 106. 80 dB down clamps
    // to row 188, 451.2, pixel 451.
    return yagi::to_pixel(linear_plot_row(kGain - below, kGain) * 2.4);
}

TEST(LinearPlotRow, ThreeRowsPerDbAndClampedAtSixtyDbDown) {
    // y = 3 (normalisingGain - G) + 8, at most 188.
    const std::pair<double, double> cases[] = {{0, 8},    {3, 17},   {10, 38},
                                               {60, 188}, {70, 188}, {200, 188}};
    for (const auto& [below, row] : cases) {
        // Exact comparison holds because every expected row is a whole number.
        EXPECT_EQ(linear_plot_row(kGain - below, kGain), row) << below;
    }
}

// Mode 12 screen with a fresh state, drawn unexpanded.
struct Drawn {
    TestScreen t{12};
    LinearPlotState state;
};

TEST(LinearPlot, BelowSixtyDbTheCurveRunsOnTheBottomEdge) {
    Drawn d;
    draw_linear_plot(d.t.screen, *falling_cut(PatternPlane::E), kStamp, d.state);
    // Nothing in the line colour below the bottom edge, row 188 x 2.4 = 451.
    for (const auto& [x, y] : pixels_of_colour(d.t.canvas, 14)) {
        EXPECT_LE(y, 451) << x << "," << y;
    }
    // 12 degrees: 12 dB down, x = 320 + 1.5 x 12 and its mirror.
    EXPECT_EQ(d.t.canvas.point(338, row_at(12)), 14);
    EXPECT_EQ(d.t.canvas.point(302, row_at(12)), 14);
    // 80 degrees lies on the bottom edge.
    EXPECT_EQ(row_at(80), 451);
    // x = 320 + 1.5 x 80 = 440.
    EXPECT_EQ(d.t.canvas.point(440, 451), 14);
}

TEST(LinearPlot, SExpandsToThirtyDegreesEachSideAndBack) {
    Drawn d;
    const auto plot = falling_cut(PatternPlane::E);
    draw_linear_plot(d.t.screen, *plot, kStamp, d.state);
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 579, 456, "180"));  // y = 190 v
    // The key call returns true when it handled the key and has redrawn the plot.
    ASSERT_TRUE(linear_plot_key(d.t.screen, *plot, kStamp, d.state, 's'));
    EXPECT_TRUE(d.state.expanded);
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 579, 456, "30"));
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 30, 456, "-30"));
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 357, 456, "5"));
    EXPECT_FALSE(shows_graph_text(d.t.canvas, 579, 456, "180"));
    // 12 degrees now at x = 320 + 9 x 12; the curve ends at 30 degrees, x = 590.
    EXPECT_EQ(d.t.canvas.point(428, row_at(12)), 14);
    EXPECT_EQ(d.t.canvas.point(212, row_at(12)), 14);
    EXPECT_EQ(d.t.canvas.point(581, row_at(29)), 14);
    // The old full-view position is now background, so the expanded view is drawn on a cleared
    // screen.
    EXPECT_EQ(d.t.canvas.point(338, row_at(12)), 0);

    // Z, then S: the full view again, the -13 dB line gone.
    ASSERT_TRUE(linear_plot_key(d.t.screen, *plot, kStamp, d.state, 'Z'));
    ASSERT_TRUE(linear_plot_key(d.t.screen, *plot, kStamp, d.state, 'S'));
    EXPECT_FALSE(d.state.expanded);
    EXPECT_FALSE(d.state.line_shown);
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 579, 456, "180"));
    // Row 113 is 47 v, the -13 dB line's row.
    EXPECT_EQ(d.t.canvas.point(54, 113), 0) << "no -13 dB line";
    // An unhandled key returns false.
    EXPECT_FALSE(linear_plot_key(d.t.screen, *plot, kStamp, d.state, 'q'));
}

TEST(LinearPlot, ExpandedHPlaneOverGroundShowsThirtyDegreesOnTheRight) {
    StackSettings ground;
    ground.ground = true;
    ground.heights[1] = 1.0;
    Drawn d;
    const auto plot = falling_cut(PatternPlane::H, ground);
    // Set before the first draw: draw_linear_plot itself reads the state, without any key.
    d.state.expanded = true;
    draw_linear_plot(d.t.screen, *plot, kStamp, d.state);
    EXPECT_EQ(d.t.canvas.point(428, row_at(12)), 14);
    EXPECT_EQ(d.t.canvas.point(581, row_at(29)), 14);
    EXPECT_EQ(d.t.canvas.point(212, row_at(12)), 0) << "over ground only the right half";
}

TEST(LinearPlot, OverGroundOnlyTheRightHalfIsDrawn) {
    StackSettings ground;
    ground.ground = true;
    ground.heights[1] = 1.0;
    Drawn free_space;
    Drawn over_ground;
    // Same cut and state drawn twice, free space against over ground.
    draw_linear_plot(free_space.t.screen, *falling_cut(PatternPlane::H), kStamp, free_space.state);
    draw_linear_plot(over_ground.t.screen, *falling_cut(PatternPlane::H, ground), kStamp,
                     over_ground.state);
    int differing = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (free_space.t.canvas.point(x, y) != over_ground.t.canvas.point(x, y)) {
                ++differing;
                // The mirror of the curve, drawn last, in free space only.
                EXPECT_LT(x, 320) << x << "," << y;
                EXPECT_EQ(free_space.t.canvas.point(x, y), 14) << x << "," << y;
            }
        }
    }
    // Guards against passing because nothing differed: the free-space mirror must add real pixels.
    EXPECT_GT(differing, 100);
}

TEST(LinearPlot, ZTwiceRestoresThePlotButThePointsTheLineCrossed) {
    for (const int mode : {12, 9, 2}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        TestScreen t(mode);
        LinearPlotState state;
        const auto plot = falling_cut(PatternPlane::E);
        draw_linear_plot(t.screen, *plot, kStamp, state);
        // A copy of the picture before 'z', to compare after the second press.
        const yagi::Canvas before = t.canvas;
        const double v = t.screen.v();
        // Per-mode A, as in the other tests: 1, 0.5 and 0. In mode 12 the line sits at 112.8,
        // pixel 113, and the label at 105.6 + 4, pixel 110.
        const double a = mode == 12 ? 1.0 : (mode == 9 ? 0.5 : 0.0);
        const int line_row = yagi::to_pixel(47 * v);
        const int label_row = yagi::to_pixel(44 * v + 4 * a);

        ASSERT_TRUE(linear_plot_key(t.screen, *plot, kStamp, state, 'z'));
        EXPECT_TRUE(state.line_shown);
        for (int x = 51; x <= 588; x += 3) {
            EXPECT_NE(t.canvas.point(x, line_row), 0) << x;
        }
        EXPECT_TRUE(shows_graph_text(t.canvas, 24, label_row, "-13"));
        EXPECT_TRUE(shows_graph_text(t.canvas, 592, label_row, "-13"));

        ASSERT_TRUE(linear_plot_key(t.screen, *plot, kStamp, state, 'z'));
        EXPECT_FALSE(state.line_shown);
        // Canvas height depends on the mode, so it is read rather than fixed at 480.
        for (int y = 0; y < t.canvas.height(); ++y) {
            for (int x = 0; x < 640; ++x) {
                // The second 'z' may leave only background on the line's row where the line
                // crossed the curve or grid. Every other pixel must be as before.
                if (t.canvas.point(x, y) != before.point(x, y)) {
                    EXPECT_EQ(y, line_row) << x << "," << y;
                    EXPECT_EQ(t.canvas.point(x, y), 0) << x << "," << y;
                }
            }
        }
    }
}

TEST(LinearPlot, TitleSpacingAndTexts) {
    StackSettings stack;
    stack.count = 2;
    stack.spacing = 1.25;
    Drawn d;
    // A gentle cut that keeps the curve off the texts below the plot.
    auto plot = falling_cut(PatternPlane::E, stack, 0.1);
    plot->file_name = "5EL6M.INP";
    draw_linear_plot(d.t.screen, *plot, kStamp, d.state);
    // The frequency text " 50.1000001" cut after three decimals.
    const std::string title = "E-PLANE PLOT OF 2 STACKED YAGIS - FREQUENCY =  50.100 MHZ";
    // 8 pixels per character, so x = 320 - 4 x length centres the title.
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 320 - 4 * static_cast<int>(title.size()), 0, title));
    // Printed before the grid, which crosses it.
    EXPECT_TRUE(shows_printed_text(d.t.canvas, 26, 32,
                                   "SPACING " + yagi::format_mask("#.###", 1.25) + " W/L"));
    EXPECT_EQ(cell_text(d.t.canvas, 27, 30, 23), "NORMALIZED AT  9.00 DBI");
    // "FILE: 5EL6M" (11 characters) centred: column 40 - 5.5, to even: 34.
    EXPECT_EQ(cell_text(d.t.canvas, 28, 33, 13), " FILE: 5EL6M ");
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 52, 442, "ARGELON 3.0"));  // 180 v + 10 A
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 508, 442, "01-02-2024"));
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 24, 16, "  0"));    // 5 v + 4 A
    EXPECT_TRUE(shows_graph_text(d.t.canvas, 592, 448, "-60"));  // 180 v + 16 A

    // The H-plane names no stack and no spacing.
    Drawn h;
    // Same stack settings as the E-plane title above, yet the H-plane title drops both the stack
    // count and the spacing.
    draw_linear_plot(h.t.screen, *falling_cut(PatternPlane::H, stack, 0.1), kStamp, h.state);
    const std::string h_title = "H-PLANE PLOT - FREQUENCY =  50.100 MHZ";
    EXPECT_TRUE(
        shows_graph_text(h.t.canvas, 320 - 4 * static_cast<int>(h_title.size()), 0, h_title));
    EXPECT_FALSE(shows_printed_text(h.t.canvas, 26, 32, "SPACING"));
}

}  // namespace
}  // namespace argelon::testing
