#include "argelon/graphics/polar_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/core/number_text.h"
#include "tests/argelon/graphics/plot_test_support.h"
#include "tests/support/run_time_error.h"

namespace argelon::testing {
namespace {

constexpr double kGain = 7.5;  // normalising gain of the synthetic grids

// A plot whose every grid entry is `gain`, normalised to kGain.
std::unique_ptr<PatternPlot> flat_plot(PatternPlane plane, double gain,
                                       const StackSettings& stack = {}) {
    auto plot = std::make_unique<PatternPlot>();
    plot->grid.plane = plane;
    plot->grid.values.fill(gain);
    plot->grid.normalising_gain = kGain;
    plot->stack = stack;
    plot->element_count = 5;
    plot->frequency_text = yagi::numtext(50.1000001);
    return plot;
}

StackSettings over_ground(double height) {
    StackSettings s;
    s.ground = true;
    s.heights[1] = height;
    return s;
}

TEST(RingRadius, ZeroDbRingAndOneEightPerTenDb) {
    struct Case {
        double below;  // dB below normalisingGain
        double n;
        double radius;
    };
    // 200 N / 1.8^(dB / 10); the dotted rings of the grid for -10 to -40 dB sit
    // at the same radii (111.11, 61.728, 34.293 and 19.05).
    const Case cases[] = {
        {0, 1, 200},     {10, 1, 111.111}, {10, 1.333333333, 148.148}, {20, 1, 61.728},
        {30, 1, 34.294}, {40, 1, 19.052},  {0, 1.333333333, 266.667}};
    for (const Case& c : cases) {
        EXPECT_NEAR(ring_radius(kGain - c.below, kGain, c.n), c.radius, 0.001) << c.below;
    }
}

// Every pixel of the curve colour lies at `radius` from the centre.
void expect_curve_at_radius(const yagi::Canvas& canvas, int cy, double radius) {
    const std::set<Pixel> curve = pixels_of_colour(canvas, 14);
    ASSERT_GT(curve.size(), 100U);  // where the grid does not cover it
    for (const auto& [x, y] : curve) {
        const double d = std::hypot(x - 320.0, y - cy);
        ASSERT_NEAR(d, radius, 1.0) << x << "," << y;
    }
}

TEST(PolarPlot, ValuesLandOnTheirRingsInFreeSpaceAndOverGround) {
    struct Case {
        PatternPlane plane;
        StackSettings stack;
        double below;
        int cy;         // O + 100 v in mode 12: 240 free, 120 + 240 over ground
        double radius;  // 200 N / 1.8^(dB / 10)
    };
    const Case cases[] = {{PatternPlane::E, {}, 0, 240, 200.0},
                          {PatternPlane::E, {}, 10, 240, 200.0 / 1.8},
                          {PatternPlane::H, over_ground(1.0), 0, 360, 800.0 / 3.0},
                          {PatternPlane::H, over_ground(1.0), 10, 360, 800.0 / 3.0 / 1.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        TestScreen t(12);
        draw_polar_plot(t.screen, *flat_plot(c.plane, kGain - c.below, c.stack), kStamp);
        expect_curve_at_radius(t.canvas, c.cy, c.radius);
    }
}

TEST(PolarPlot, FreeSpaceMirrorsTheCutBelowTheAxis) {
    TestScreen t(12);
    auto plot = flat_plot(PatternPlane::E, kGain - 10);
    for (int a = 0; a <= 180; ++a) {
        plot->grid.at(a, 1) = kGain - 10.0 * a / 180.0;  // an egg, not a circle
    }
    draw_polar_plot(t.screen, *plot, kStamp);
    int below = 0;
    for (const auto& [x, y] : pixels_of_colour(t.canvas, 14)) {
        EXPECT_NE(t.canvas.point(x, 480 - y), 0) << x << "," << y;
        below += y > 240;
    }
    EXPECT_GT(below, 300);
}

TEST(PolarPlot, OverGroundOnlyTheUpperHalfTheGroundLineAndAHalfRing) {
    TestScreen t(12);
    draw_polar_plot(t.screen, *flat_plot(PatternPlane::H, kGain - 3, over_ground(1.0)), kStamp);
    // O = 50 v = 120; the ground line at O + 100 v = 360 from 320 -/+ 200 N.
    for (const auto& [x, y] : lit_pixels(t.canvas)) {
        const int colour = t.canvas.point(x, y);
        if (colour == 14 || colour == 11 || colour == 5) {
            EXPECT_LE(y, 360) << x << "," << y;
        }
    }
    for (int x = 53; x <= 587; ++x) {
        EXPECT_EQ(t.canvas.point(x, 360), 11) << x;
    }
    EXPECT_EQ(t.canvas.point(52, 360), 0);
    EXPECT_EQ(t.canvas.point(320, 360 - 267), 11);  // top of the 0 dB ring, radius 266.7
    EXPECT_EQ(t.canvas.point(320, 360), 11);        // the dot at its centre
    // Labels: no "270", "180" at the left end of the ground line, ring labels below it.
    EXPECT_TRUE(shows_graph_text(t.canvas, 12, 357, "180"));    // 96 v + 7 + O
    EXPECT_TRUE(shows_graph_text(t.canvas, 584, 365, "0 DB"));  // 102 v + O
    EXPECT_TRUE(shows_graph_text(t.canvas, 312, 79, "90"));     // 28 v + 12
}

TEST(PolarPlot, FreeSpaceLabelsAndTheWholeRing) {
    TestScreen t(12);
    draw_polar_plot(t.screen, *flat_plot(PatternPlane::E, kGain - 3), kStamp);
    // 186 v - 3 A, 8 v + 12 A, 96 v + 7 A and 102 v rounded, v = 2.4, A = 1.
    EXPECT_TRUE(shows_graph_text(t.canvas, 308, 443, "270"));
    EXPECT_TRUE(shows_graph_text(t.canvas, 312, 31, "90"));
    EXPECT_TRUE(shows_graph_text(t.canvas, 92, 237, "180"));
    EXPECT_TRUE(shows_graph_text(t.canvas, 528, 245, "0 DB"));
    EXPECT_TRUE(shows_graph_text(t.canvas, 318, 245, "-40"));
    EXPECT_EQ(t.canvas.point(320, 440), 11);  // bottom of the 0 dB ring
    EXPECT_EQ(t.canvas.point(320, 40), 11);   // top
}

TEST(PolarPlot, HeaderAndFooterTexts) {
    TestScreen t(12);
    auto plot = flat_plot(PatternPlane::H, kGain, over_ground(1.25));
    plot->stack.count = 2;
    plot->stack.heights[2] = 2.5;
    plot->grid.elevation_of_maximum = 14.0;
    plot->file_name = "5EL6M.INP";
    draw_polar_plot(t.screen, *plot, kStamp);
    const yagi::Canvas& c = t.canvas;
    EXPECT_EQ(cell_text(c, 1, 1, 37), "H-PLANE PLOT OF 2 STACKED 5 EL YAGIS ");
    EXPECT_EQ(cell_text(c, 1, 55, 23), "NORMALIZED AT  7.50 DBI");
    EXPECT_EQ(cell_text(c, 2, 1, 12), "FILE: 5EL6M ");
    EXPECT_EQ(cell_text(c, 2, 56, 22), "AT ELEVATION  14.0 DEG");
    EXPECT_EQ(cell_text(c, 3, 68, 10), "HEIGHT W/L");
    EXPECT_EQ(cell_text(c, 4, 72, 6), " 1.250");
    EXPECT_EQ(cell_text(c, 5, 72, 6), " 2.500");
    EXPECT_EQ(cell_text(c, 26, 69, 9), "FREQUENCY");
    EXPECT_EQ(cell_text(c, 27, 66, 12), "  50.100 MHZ");
    EXPECT_EQ(cell_text(c, 29, 73, 5), "12:00");
    EXPECT_EQ(cell_text(c, 30, 68, 10), "01-02-2024");
    EXPECT_EQ(cell_text(c, 30, 1, 27), std::string(kGraphBanner) + std::string(kAuthorCredit));
    EXPECT_EQ(cell_colours(c, 1, 1), std::set<int>{12}) << "printed text is in colour 12";

    TestScreen single(12);
    draw_polar_plot(single.screen, *flat_plot(PatternPlane::E, kGain), kStamp);
    EXPECT_EQ(cell_text(single.canvas, 1, 1, 26), "E-PLANE PLOT OF 5 EL YAGI ");
    EXPECT_EQ(cell_text(single.canvas, 2, 1, 6), "      ") << "no file name, no FILE:";
}

TEST(PolarPlot, StackSpacingIsShownFromHalfAWavelength) {
    struct Case {
        PatternPlane plane;
        double spacing;
        bool shown;
    };
    const Case cases[] = {{PatternPlane::E, 0.4, false},
                          {PatternPlane::E, 0.5, true},
                          {PatternPlane::H, 2.0, true},
                          {PatternPlane::ThreeD, 2.0, false},
                          {PatternPlane::E, 0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        StackSettings stack;
        stack.count = 2;
        stack.spacing = c.spacing;
        auto plot = flat_plot(c.plane, kGain, stack);
        EXPECT_EQ(shows_stack_spacing(*plot), c.shown);
        TestScreen t(12);
        draw_polar_plot(t.screen, *plot, kStamp);
        const std::string expected = c.shown
                                         ? "SPACING (W/L) " + yagi::format_mask("##.##", c.spacing)
                                         : std::string(19, ' ');
        EXPECT_EQ(cell_text(t.canvas, 2, 59, 19), expected);
    }
}

TEST(MeshStep, ByElementsStackGroundAndElevation) {
    struct Case {
        int elements;
        int stack;
        bool ground;
        double elevation;
        int step;
    };
    // P = 5 x elements x stack over ground, 0 in free space: 2 from P = 20, 5 from
    // P = 10, else 10; an elevation of maximum strictly between 0 and 8 forces 2.
    const Case cases[] = {
        {44, 8, false, 0, 10}, {2, 1, true, 20, 5},  {3, 1, true, 20, 5}, {4, 1, true, 20, 2},
        {2, 2, true, 20, 2},   {5, 1, false, 5, 2},  {5, 1, true, 8, 2},  {2, 1, true, 8, 5},
        {2, 1, true, 0, 5},    {2, 1, true, 7.9, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mesh_step(c.elements, c.stack, c.ground, c.elevation), c.step)
            << c.elements << " elements, " << c.stack << " Yagis, ground " << c.ground
            << ", elevation " << c.elevation;
    }
}

TEST(PolarPlot, ThreeDLegendAndMeshLines) {
    TestScreen t(12);
    auto plot = flat_plot(PatternPlane::ThreeD, kGain, over_ground(1.0));
    plot->element_count = 2;  // P = 10: meshStep 5
    plot->grid.elevation_of_maximum = 20.0;
    for (int a = 0; a <= 180; ++a) {
        for (int s = 0; s <= 9; ++s) {
            plot->grid.at(a, s) = kGain - 2.0 * s;  // each cut 2 dB below the last
        }
    }
    draw_polar_plot(t.screen, *plot, kStamp);
    EXPECT_EQ(cell_text(t.canvas, 3, 1, 17), " 5 DEGREE H-PLANE");
    EXPECT_EQ(cell_text(t.canvas, 4, 1, 17), "10 DEGREE E-PLANE");
    EXPECT_EQ(cell_colours(t.canvas, 3, 4), std::set<int>{5})
        << "H-plane legend in the mesh colour";
    EXPECT_EQ(cell_colours(t.canvas, 4, 4), std::set<int>{14})
        << "E-plane legend in the curve colour";
    // A mesh line at 25 degrees runs from cut 0 (radius 266.7) towards cut 1 (2 dB
    // lower); at 27 degrees there is none.
    const double n = 1.333333333;
    auto on_ray = [&](double theta, double r) {
        const double t = theta / 57.29577951;
        return Pixel{yagi::to_pixel(320 + r * std::cos(t)),
                     yagi::to_pixel(120 + (100 - r * std::sin(t) / 2.4) * 2.4)};
    };
    const double r_mid = (ring_radius(kGain, kGain, n) + ring_radius(kGain - 2, kGain, n)) / 2;
    const Pixel mesh = on_ray(25, r_mid);
    EXPECT_EQ(t.canvas.point(mesh.first, mesh.second), 5) << mesh.first << "," << mesh.second;
    const Pixel none = on_ray(27, r_mid);
    EXPECT_NE(t.canvas.point(none.first, none.second), 5);
}

TEST(PolarPlot, APointTheCanvasCannotTakeEndsThePlotWithOverflow) {
    TestScreen t(12);
    // 400 dB above the normalising gain: a radius of 200 x 1.8^40, far off the screen.
    EXPECT_RUN_TIME_ERROR(
        draw_polar_plot(t.screen, *flat_plot(PatternPlane::E, kGain + 400), kStamp),
        yagi::kOverflow);
}

TEST(PolarPlot, OtherModesScaleTheBaseFrame) {
    // Mode 9: v = 1.75, A = 0.5; the 0 dB ring's top at 100 v - 200 / 2.4 x v.
    TestScreen ega(9);
    draw_polar_plot(ega.screen, *flat_plot(PatternPlane::E, kGain), kStamp);
    EXPECT_EQ(ega.canvas.point(320, 175), 11);                    // its centre dot
    EXPECT_TRUE(shows_graph_text(ega.canvas, 528, 178, "0 DB"));  // 102 x 1.75 = 178.5, to even
    EXPECT_EQ(cell_text(ega.canvas, 25, 68, 10), "01-02-2024");
    // Mode 2: every colour drawn shows as the foreground.
    TestScreen cga(2);
    draw_polar_plot(cga.screen, *flat_plot(PatternPlane::E, kGain), kStamp);
    EXPECT_EQ(cga.canvas.point(320, 100), 1);
    EXPECT_TRUE(shows_graph_text(cga.canvas, 312, 8, "90"));  // 8 v + 12 A, A = 0
}

}  // namespace
}  // namespace argelon::testing
