#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/graphics/lit_pixels.h"
#include "tests/support/run_time_error.h"

namespace yagi {
namespace {

using test::lit_pixels;
using test::Pixel;

struct ModeCase {
    int mode;
    int width;
    int height;
    int colours;
    int text_rows;
    int cell_height;
    double v;  // vertical scale of the graph screens
};

// Pixel sizes and text grids of the PC modes; cell height = height / rows.
const ModeCase kModeCases[] = {
    {2, 640, 200, 2, 25, 8, 1.0},    {9, 640, 350, 16, 25, 14, 1.75},
    {10, 640, 350, 2, 25, 14, 1.75}, {11, 640, 480, 2, 30, 16, 2.4},
    {12, 640, 480, 16, 30, 16, 2.4},
};

TEST(GraphicsModes, SizesTextGridAndDefaultAspect) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        const GraphicsModeInfo& m = graphics_mode_info(c.mode);
        EXPECT_EQ(m.width, c.width);
        EXPECT_EQ(m.height, c.height);
        EXPECT_EQ(m.colours, c.colours);
        EXPECT_EQ(m.text_rows, c.text_rows);
        EXPECT_EQ(m.cell_height, c.cell_height);
        // The default circle aspect is v / 2.4 in every mode.
        EXPECT_NEAR(m.aspect, c.v / 2.4, 1e-12);
        Canvas canvas(c.mode);
        EXPECT_EQ(canvas.pixels().size(), static_cast<std::size_t>(c.width * c.height));
    }
    EXPECT_THROW(graphics_mode_info(13), std::invalid_argument);
    EXPECT_THROW(Canvas(0), std::invalid_argument);
}

TEST(ToPixel, RoundsToNearestWithHalvesToEven) {
    const std::pair<double, int> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {1.4999, 1}, {420.0, 420}, {-0.4, 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(to_pixel(value), expected) << value;
    }
    EXPECT_RUN_TIME_ERROR(to_pixel(std::nan("")), kOverflow);
    EXPECT_RUN_TIME_ERROR(to_pixel(1e9), kOverflow);
}

TEST(Canvas, PsetPointAndEdges) {
    Canvas canvas(12);
    canvas.pset(0, 0, 14);
    canvas.pset(639, 479, 5);
    canvas.pset(640, 10, 3);  // outside: ignored
    canvas.pset(-1, 10, 3);
    canvas.pset(10, 480, 3);
    EXPECT_EQ(canvas.point(0, 0), 14);
    EXPECT_EQ(canvas.point(639, 479), 5);
    EXPECT_EQ(canvas.point(640, 10), -1);
    EXPECT_EQ(lit_pixels(canvas), (std::set<Pixel>{{0, 0}, {639, 479}}));
    canvas.clear();
    EXPECT_TRUE(lit_pixels(canvas).empty());
    EXPECT_THROW(canvas.pset(1, 1, 16), std::invalid_argument);
    EXPECT_THROW(canvas.pset(1, 1, -1), std::invalid_argument);
    EXPECT_RUN_TIME_ERROR(canvas.pset(kMaxCoordinate + 1, 1, 1), kOverflow);
}

TEST(Canvas, TwoColourModesShowEveryColourButZeroAsTheForeground) {
    for (int mode : {2, 10, 11}) {
        Canvas canvas(mode);
        canvas.pset(1, 1, 7);   // the Smith chart markers use colour 7 in every mode
        canvas.pset(2, 1, 12);  // graph text
        canvas.pset(3, 1, 1);
        EXPECT_EQ(canvas.point(1, 1), 1) << mode;
        EXPECT_EQ(canvas.point(2, 1), 1) << mode;
        EXPECT_EQ(canvas.shown_colour(3, 1), 15) << mode;
        canvas.pset(1, 1, 0);  // colour 0 erases
        EXPECT_EQ(canvas.point(1, 1), 0) << mode;
    }
    Canvas colour(9);
    colour.pset(1, 1, 12);
    EXPECT_EQ(colour.shown_colour(1, 1), 12);
}

// Pixels of row y lit in [0, n).
std::vector<int> lit_columns(const Canvas& canvas, int y, int n) {
    std::vector<int> xs;
    for (int x = 0; x < n; ++x) {
        if (canvas.point(x, y) != 0) {
            xs.push_back(x);
        }
    }
    return xs;
}

TEST(CanvasLine, PatternStartsWithBit15AtTheFirstPointAndRepeatsEvery16Pixels) {
    struct Case {
        const char* name;
        int x1, x2;
        std::uint16_t pattern;
        std::vector<int> lit;
    };
    const Case cases[] = {
        {"one dot every 16", 0, 39, 0x8000, {0, 16, 32}},
        {"lowest bit last of 16", 0, 39, 0x0001, {15, 31}},
        {"two on, two off", 0, 9, 0xCCCC, {0, 1, 4, 5, 8, 9}},
        {"runs from the first point when drawn right to left", 39, 0, 0x8000, {7, 23, 39}},
        {"solid", 3, 6, kSolid, {3, 4, 5, 6}},
        {"nothing", 0, 39, 0x0000, {}},
    };
    for (const Case& c : cases) {
        Canvas canvas(12);
        canvas.line(c.x1, 10, c.x2, 10, 14, c.pattern);
        EXPECT_EQ(lit_columns(canvas, 10, 640), c.lit) << c.name;
        EXPECT_EQ(lit_pixels(canvas).size(), c.lit.size()) << c.name;
    }
}

TEST(CanvasLine, PatternFollowsTheLongerAxisOfASteepLine) {
    Canvas canvas(12);
    canvas.line(100, 0, 103, 31, 14, 0x8000);  // 32 pixels: steps 0 and 16
    std::set<Pixel> lit = lit_pixels(canvas);
    ASSERT_EQ(lit.size(), 2U);
    EXPECT_EQ(lit.begin()->second, 0);
    EXPECT_EQ(lit.rbegin()->second, 16);
}

TEST(CanvasLine, PatternLeavesZeroBitsAsTheyWere) {
    Canvas canvas(12);
    canvas.line(0, 5, 15, 5, 3);
    canvas.line(0, 5, 15, 5, 12, 0xFF00);
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(canvas.point(x, 5), x < 8 ? 12 : 3) << x;
    }
}

TEST(CanvasLine, OnePixelPerStepAlongTheLongerAxisAndBothEndsDrawn) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{10, 10, 50, 20}, {50, 20, 10, 10}, {10, 10, 20, 50},
                          {20, 50, 10, 10}, {5, 5, 45, 45},   {7, 7, 7, 7}};
    for (const Case& c : cases) {
        Canvas canvas(12);
        canvas.line(c.x1, c.y1, c.x2, c.y2, 1);
        const std::set<Pixel> lit = lit_pixels(canvas);
        const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(lit.size(), static_cast<std::size_t>(steps + 1)) << c.x1 << "," << c.y1;
        EXPECT_TRUE(lit.count({c.x1, c.y1}));
        EXPECT_TRUE(lit.count({c.x2, c.y2}));
        // Every pixel within half a pixel of the true line (along the shorter axis).
        for (const auto& [x, y] : lit) {
            const double dx = c.x2 - c.x1;
            const double dy = c.y2 - c.y1;
            const double off = std::abs(dx) >= std::abs(dy)
                                   ? y - (c.y1 + (dx == 0 ? 0 : dy * (x - c.x1) / dx))
                                   : x - (c.x1 + dx * (y - c.y1) / dy);
            EXPECT_LE(std::abs(off), 0.5) << x << "," << y;
        }
    }
}

TEST(CanvasLine, ClippedLinesKeepTheirPixelsAndPatternPhase) {
    // The diagonal from far outside to far outside: exactly (i, i) inside mode 2.
    Canvas diag(2);
    diag.line(-1000, -1000, 1000, 1000, 1);
    std::set<Pixel> expected;
    for (int i = 0; i < 200; ++i) {
        expected.insert({i, i});
    }
    EXPECT_EQ(lit_pixels(diag), expected);

    // The pattern counts from the first point even where that lies off the picture.
    Canvas phase(12);
    phase.line(-5, 3, 40, 3, 1, 0x8000);
    EXPECT_EQ(lit_columns(phase, 3, 640), (std::vector<int>{11, 27}));

    // The widest lines allowed cover a whole row or column, nothing else.
    Canvas wide(12);
    wide.line(-kMaxCoordinate, 100, kMaxCoordinate, 100, 1);
    wide.line(200, kMaxCoordinate, 200, -kMaxCoordinate, 1);
    EXPECT_EQ(lit_pixels(wide).size(), 640U + 480U - 1U);

    // A steep line crossing the picture: one pixel on each of the 480 rows.
    Canvas steep(12);
    steep.line(320, -10000, 330, 10000, 1);
    const std::set<Pixel> lit = lit_pixels(steep);
    EXPECT_EQ(lit.size(), 480U);
    for (const auto& [x, y] : lit) {
        EXPECT_TRUE(x == 325) << x << "," << y;  // rows 0-479 lie near the middle
    }

    // Wholly outside: nothing.
    Canvas outside(12);
    outside.line(-50, -10, 700, -1, 1);
    outside.line(640, 0, 900, 479, 1);
    EXPECT_TRUE(lit_pixels(outside).empty());
    EXPECT_RUN_TIME_ERROR(outside.line(0, 0, kMaxCoordinate + 1, 0, 1), kOverflow);
}

TEST(CanvasBox, OutlineAndFilledClipAtTheEdges) {
    Canvas canvas(2);
    canvas.box(630, 190, 700, 250, 1);  // only the left and top sides show
    std::set<Pixel> expected;
    for (int x = 630; x < 640; ++x) {
        expected.insert({x, 190});
    }
    for (int y = 190; y < 200; ++y) {
        expected.insert({630, y});
    }
    EXPECT_EQ(lit_pixels(canvas), expected);

    Canvas filled(12);
    filled.fill_box(10, 12, -5, -7, 4);  // corners in any order
    EXPECT_EQ(lit_pixels(filled).size(), 11U * 13U);
    EXPECT_EQ(filled.point(10, 12), 4);
    EXPECT_EQ(filled.point(11, 12), 0);
}

}  // namespace
}  // namespace yagi
