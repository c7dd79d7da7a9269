#include "platform/graphics/graph_text.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "tests/platform/graphics/lit_pixels.h"
#include "tests/platform/graphics/test_fonts.h"

namespace yagi {
namespace {

using test::lit_pixels;
using test::Pixel;
using test::test_fonts;

// Pixels of character `code` drawn upright with its top left at (x, y), in the
// font of that many rows.
std::set<Pixel> upright(unsigned char code, int x, int y, int rows = 8) {
    const auto glyph = test_fonts().for_cell_height(rows).glyph(code);
    std::set<Pixel> px;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 8; ++c) {
            if ((glyph[static_cast<std::size_t>(r)] >> (7 - c)) & 1) {
                px.insert({x + c, y + r});
            }
        }
    }
    return px;
}

TEST(GraphText, DrawsTheBitmapRowsAndAdvancesXByEight) {
    Canvas canvas(12);
    int x = 100;
    graph_text(canvas, test_fonts(), "AB", x, 50, 12);
    EXPECT_EQ(x, 116);
    std::set<Pixel> expected = upright('A', 100, 50);
    expected.merge(upright('B', 108, 50));
    EXPECT_EQ(lit_pixels(canvas), expected);
    EXPECT_EQ(canvas.point(expected.begin()->first, expected.begin()->second), 12);
}

TEST(GraphText, LeavesTheBackgroundOfTheCellAsItWas) {
    Canvas canvas(12);
    canvas.fill_box(0, 0, 7, 7, 3);
    int x = 0;
    graph_text(canvas, test_fonts(), "O", x, 0, 12);
    const std::set<Pixel> ink = upright('O', 0, 0);
    for (int y = 0; y < 8; ++y) {
        for (int px = 0; px < 8; ++px) {
            EXPECT_EQ(canvas.point(px, y), ink.count({px, y}) ? 12 : 3);
        }
    }
}

TEST(GraphText, AtTheLastColumnDrawsOneCharacterAndClipsTheRest) {
    Canvas one(12);
    int x = 632;
    graph_text(one, test_fonts(), "W", x, 20, 12);
    EXPECT_EQ(x, 640);
    EXPECT_EQ(lit_pixels(one), upright('W', 632, 20));

    // Further characters fall off the right edge: nothing wraps, x still counts them.
    Canvas more(12);
    x = 632;
    graph_text(more, test_fonts(), "WWW", x, 20, 12);
    EXPECT_EQ(x, 656);
    EXPECT_EQ(lit_pixels(more), upright('W', 632, 20));

    // Off the bottom edge: the rows that fit.
    Canvas low(2);
    x = 0;
    graph_text(low, test_fonts(), "W", x, 196, 1);
    std::set<Pixel> expected;
    for (const Pixel& p : upright('W', 0, 196)) {
        if (p.second < 200) {
            expected.insert(p);
        }
    }
    EXPECT_EQ(lit_pixels(low), expected);
}

// Pixels of `code` turned to read upwards (direction 1) with its bottom row at
// `bottom`, bitmap row i on column x + i, or downwards (direction 2) from `top`,
// bitmap row i on column x - i.
std::set<Pixel> turned(unsigned char code, int x, int edge, int direction) {
    const auto glyph = test_fonts().cell8.glyph(code);
    std::set<Pixel> px;
    for (int i = 0; i < 8; ++i) {
        for (int c = 0; c < 8; ++c) {
            if ((glyph[static_cast<std::size_t>(i)] >> (7 - c)) & 1) {
                px.insert(direction == 1 ? Pixel{x + i, edge - c} : Pixel{x - i, edge + c});
            }
        }
    }
    return px;
}

TEST(GraphTextRotated, UpwardsEndsAboveYWithTheFirstCharacterLowest) {
    Canvas canvas(12);
    graph_text_rotated(canvas, test_fonts(), "RL", 66, 312, 1, 12);
    // Rows 296-311: "R" on 304-311, "L" on 296-303, columns 66-73.
    std::set<Pixel> expected = turned('R', 66, 311, 1);
    expected.merge(turned('L', 66, 303, 1));
    EXPECT_EQ(lit_pixels(canvas), expected);
    for (const auto& [x, y] : expected) {
        EXPECT_TRUE(x >= 66 && x <= 73 && y >= 296 && y <= 311) << x << "," << y;
    }
}

TEST(GraphTextRotated, DownwardsStartsAtYWithColumnsToTheLeft) {
    Canvas canvas(12);
    graph_text_rotated(canvas, test_fonts(), "PF", 572, 168, 2, 5);
    // Rows 168-183: "P" on 168-175, "F" on 176-183, columns 565-572.
    std::set<Pixel> expected = turned('P', 572, 168, 2);
    expected.merge(turned('F', 572, 176, 2));
    EXPECT_EQ(lit_pixels(canvas), expected);
    for (const auto& [x, y] : expected) {
        EXPECT_TRUE(x >= 565 && x <= 572 && y >= 168 && y <= 183) << x << "," << y;
    }
    EXPECT_EQ(canvas.point(expected.begin()->first, expected.begin()->second), 5);
    EXPECT_THROW(graph_text_rotated(canvas, test_fonts(), "X", 0, 0, 3, 1), std::invalid_argument);
}

TEST(PrintAt, PlacesTextInTheModesCellsAndReplacesWhatWasThere) {
    struct Case {
        int mode;
        int row;
        int top;  // (row - 1) x cell height
    };
    const Case cases[] = {{2, 25, 192}, {9, 25, 336}, {10, 2, 14}, {11, 30, 464}, {12, 4, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        Canvas canvas(c.mode);
        const int cell = canvas.info().cell_height;
        canvas.fill_box(0, 0, 639, canvas.height() - 1, 5);
        EXPECT_EQ(print_at(canvas, test_fonts(), c.row, 79, "AB", 12), 81);
        // Columns 79 and 80: pixels 624-639; the cells are cleared, glyphs on top.
        std::set<Pixel> ink = upright('A', 624, c.top, cell);
        ink.merge(upright('B', 632, c.top, cell));
        const int fg = canvas.point(ink.begin()->first, ink.begin()->second);
        EXPECT_EQ(canvas.shown_colour(ink.begin()->first, ink.begin()->second),
                  c.mode == 9 || c.mode == 12 ? 12 : 15);
        for (int y = c.top; y < c.top + cell; ++y) {
            for (int x = 624; x < 640; ++x) {
                EXPECT_EQ(canvas.point(x, y), ink.count({x, y}) ? fg : 0) << x << "," << y;
            }
        }
        // Neighbouring cells untouched.
        EXPECT_NE(canvas.point(623, c.top), 0);
        if (c.top > 0) {
            EXPECT_NE(canvas.point(630, c.top - 1), 0);
        }
    }
}

TEST(PrintAt, TextBeyondTheGridIsNotDrawn) {
    Canvas canvas(12);
    EXPECT_EQ(print_at(canvas, test_fonts(), 1, 80, "ABC", 12), 83);
    EXPECT_EQ(lit_pixels(canvas), upright('A', 632, 0, 16));
    Canvas below(12);
    print_at(below, test_fonts(), 31, 1, "A", 12);
    print_at(below, test_fonts(), 0, 1, "A", 12);
    EXPECT_TRUE(lit_pixels(below).empty());
    EXPECT_THROW(print_at(below, test_fonts(), 1, 1, "A", 16), std::invalid_argument);
}

}  // namespace
}  // namespace yagi
