#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/graphics/canvas.h"
#include "tests/platform/graphics/lit_pixels.h"
#include "tests/support/run_time_error.h"

namespace yagi {
namespace {

using test::lit_pixels;
using test::Pixel;

constexpr double kPi = std::numbers::pi;

bool has_lit_neighbours(const std::set<Pixel>& lit, const Pixel& p, int wanted) {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx != 0 || dy != 0) && lit.count({p.first + dx, p.second + dy})) {
                ++n;
            }
        }
    }
    return n >= wanted;
}

// A circle of radius 100 about the middle of each mode: the horizontal radius is
// 100 pixels and the vertical one 100 x v / 2.4 (v = 2.4, 1.75, 1.0), so that it
// looks round on the 4:3 screen.
TEST(CanvasCircle, DefaultAspectSqueezesTheVerticalRadius) {
    const std::pair<int, int> cases[] = {
        // mode, vertical radius rounded: 100, 72.9, 72.9, 41.7, 100
        {12, 100},
        {11, 100},
        {9, 73},
        {10, 73},
        {2, 42}};
    for (const auto& [mode, ry] : cases) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Canvas canvas(mode);
        const int cx = 320;
        const int cy = canvas.height() / 2;
        canvas.circle(cx, cy, 100, 1);
        const std::set<Pixel> lit = lit_pixels(canvas);
        EXPECT_TRUE(lit.count({cx + 100, cy}));
        EXPECT_TRUE(lit.count({cx - 100, cy}));
        EXPECT_TRUE(lit.count({cx, cy - ry}));
        EXPECT_TRUE(lit.count({cx, cy + ry}));
        const double rx = 100;
        const double ryd = 100 * canvas.info().aspect;
        for (const Pixel& p : lit) {
            // Within a pixel of the ellipse, and closed: every point has two neighbours.
            const double dx = p.first - cx;
            const double dy = p.second - cy;
            const double along = std::hypot(dx / rx, dy / ryd);
            const double scale = std::min(rx, ryd);
            EXPECT_LT(std::abs(along - 1) * scale, 1.0) << p.first << "," << p.second;
            EXPECT_TRUE(has_lit_neighbours(lit, p, 2)) << p.first << "," << p.second;
            EXPECT_GE(dx, -100);
            EXPECT_LE(dx, 100);
            EXPECT_LE(std::abs(dy), ry);
        }
        // Symmetric about both axes.
        for (const Pixel& p : lit) {
            EXPECT_TRUE(lit.count({2 * cx - p.first, p.second}));
            EXPECT_TRUE(lit.count({p.first, 2 * cy - p.second}));
        }
    }
}

TEST(CanvasCircle, AspectAboveOneMakesTheRadiusVertical) {
    Canvas canvas(12);
    canvas.circle(320, 240, 100, 1, 2.0);  // vertical radius 100, horizontal 50
    const std::set<Pixel> lit = lit_pixels(canvas);
    EXPECT_TRUE(lit.count({320, 140}));
    EXPECT_TRUE(lit.count({370, 240}));
    EXPECT_FALSE(lit.count({371, 240}));
    EXPECT_FALSE(lit.count({320, 139}));
}

TEST(CanvasCircle, RadiusZeroIsOnePixelAndBadArgumentsThrow) {
    Canvas canvas(12);
    canvas.circle(10, 10, 0, 5);
    EXPECT_EQ(lit_pixels(canvas), (std::set<Pixel>{{10, 10}}));
    EXPECT_THROW(canvas.circle(10, 10, -1, 5), std::invalid_argument);
    EXPECT_RUN_TIME_ERROR(canvas.circle(10, 10, std::nan(""), 5), kOverflow);
    EXPECT_RUN_TIME_ERROR(canvas.circle(kMaxCoordinate + 1, 10, 5, 5), kOverflow);
    EXPECT_RUN_TIME_ERROR(canvas.circle(10, 10, 2.0 * kMaxCoordinate, 5), kOverflow);
    EXPECT_THROW(canvas.circle(10, 10, 5, 5, 0.0), std::invalid_argument);
    EXPECT_THROW(canvas.circle(10, 10, 5, 16), std::invalid_argument);
    EXPECT_THROW(canvas.arc(10, 10, 5, 5, -0.5, 1), std::invalid_argument);
}

TEST(CanvasCircle, PartlyOffThePictureDrawsTheVisiblePart) {
    Canvas canvas(2);
    canvas.circle(0, 0, 50, 1);  // only the lower right quarter is inside
    const std::set<Pixel> lit = lit_pixels(canvas);
    EXPECT_TRUE(lit.count({50, 0}));
    EXPECT_TRUE(lit.count({0, 21}));  // 50 x 1/2.4 = 20.8
    Canvas huge(12);
    huge.circle(320, 240, 1000, 1);  // wholly around the picture
    EXPECT_TRUE(lit_pixels(huge).empty());
}

// Arcs run counter-clockwise on the screen from the start to the end angle.
TEST(CanvasArc, RunsCounterClockwiseFromStartToEnd) {
    struct Case {
        const char* name;
        double start, end;
        bool upper_left, upper_right, lower_left, lower_right;
    };
    const Case cases[] = {
        {"upper half (0 to pi)", 0, kPi, true, true, false, false},
        {"lower half, wrapping (pi to 0)", kPi, 0, false, false, true, true},
        {"upper left quarter", kPi / 2, kPi, true, false, false, false},
        {"right half, wrapping through 0", 3 * kPi / 2, kPi / 2, false, true, false, true},
        {"2 pi is the whole circle", 0, 2 * kPi, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(12);
        canvas.arc(320, 240, 100, 1, c.start, c.end);
        const std::set<Pixel> lit = lit_pixels(canvas);
        auto any_in = [&](bool left, bool upper) {
            for (const auto& [x, y] : lit) {
                // Strictly inside the quarter, away from the axes.
                if ((left ? x < 315 : x > 325) && (upper ? y < 235 : y > 245)) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_EQ(any_in(true, true), c.upper_left);
        EXPECT_EQ(any_in(false, true), c.upper_right);
        EXPECT_EQ(any_in(true, false), c.lower_left);
        EXPECT_EQ(any_in(false, false), c.lower_right);
    }
    // The ends are on the arc: the half ring of a ground-plane plot reaches the axis.
    Canvas half(9);
    half.arc(320, 175, 200, 1, 0, kPi);
    EXPECT_EQ(half.point(520, 175), 1);
    EXPECT_EQ(half.point(120, 175), 1);
    EXPECT_EQ(half.point(320, 175 - 146), 1);  // 200 x 1.75 / 2.4 = 145.8
    // The whole circle drawn as an arc is the circle.
    Canvas full(9);
    full.arc(320, 175, 200, 1, 0, 2 * kPi);
    Canvas circle(9);
    circle.circle(320, 175, 200, 1);
    EXPECT_EQ(full.pixels(), circle.pixels());
}

TEST(CanvasArc, AnglesAreMeasuredOnTheRoundFigure) {
    // 45 degrees on a squeezed circle is where it looks 45 degrees on the screen:
    // dx = 100 cos 45 = 70.7, dy = 41.7 sin 45 = 29.5 in mode 2.
    Canvas canvas(2);
    canvas.arc(320, 100, 100, 1, 0, kPi / 4);
    int max_dy = 0;
    int min_dx = 1000;
    for (const auto& [x, y] : lit_pixels(canvas)) {
        max_dy = std::max(max_dy, 100 - y);
        min_dx = std::min(min_dx, x - 320);
    }
    EXPECT_NEAR(max_dy, 29.5, 1.0);
    EXPECT_NEAR(min_dx, 70.7, 1.0);
}

}  // namespace
}  // namespace yagi
