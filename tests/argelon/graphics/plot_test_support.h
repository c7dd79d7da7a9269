#pragma once
// What the plot tests share: the fonts, a fixed date and time, designs, and ways
// to read a picture back: pixels of one colour, the text printed in a row of
// text cells, the pixels a graph text would draw.
#include <cstdint>
#include <set>
#include <string>

#include "argelon/graphics/graph_screen.h"
#include "common/core/design_file.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graph_text.h"
#include "tests/platform/graphics/lit_pixels.h"
#include "tests/platform/graphics/test_fonts.h"

namespace argelon::testing {

using yagi::test::lit_pixels;
using yagi::test::Pixel;
using yagi::test::test_fonts;

inline const GraphStamp kStamp{"01-02-2024", "12:00"};

inline std::string fixture(const std::string& name) {
    return std::string(YAGI_FIXTURES) + "/" + name;
}

struct FixtureDesign {
    yagi::DesignRecord record;
    yagi::EngineGeometry geometry;
};

inline FixtureDesign fixture_design(const std::string& name) {
    FixtureDesign d;
    d.record = yagi::read_design(fixture(name), yagi::kArgelonLimits, yagi::DesignRecord{});
    d.record.file_name = name;
    d.geometry = yagi::derive_engine_geometry(d.record);
    return d;
}

// A canvas with the screen that draws on it.
struct TestScreen {
    explicit TestScreen(int mode) : canvas(mode), screen(canvas, test_fonts()) {}
    yagi::Canvas canvas;
    GraphScreen screen;
};

// Pixels whose stored colour is `colour`.
inline std::set<Pixel> pixels_of_colour(const yagi::Canvas& canvas, int colour) {
    std::set<Pixel> found;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.point(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

// The pixels graph text would set, drawn alone.
inline std::set<Pixel> graph_text_pixels(int mode, int x, int y, const std::string& text,
                                         int direction = 0) {
    yagi::Canvas canvas(mode);
    if (direction == 0) {
        yagi::graph_text(canvas, test_fonts(), text, x, y, 12);
    } else {
        yagi::graph_text_rotated(canvas, test_fonts(), text, x, y, direction, 12);
    }
    return lit_pixels(canvas);
}

// True when every pixel of `text` drawn at (x, y) is set in the canvas.
inline bool shows_graph_text(const yagi::Canvas& canvas, int x, int y, const std::string& text,
                             int direction = 0) {
    for (const auto& [px, py] : graph_text_pixels(canvas.mode(), x, y, text, direction)) {
        if (canvas.point(px, py) == 0) {
            return false;
        }
    }
    return true;
}

// True when every ink pixel of `text` printed at (row, col) is lit: printed
// text that later drawing may have crossed.
inline bool shows_printed_text(const yagi::Canvas& canvas, int row, int col,
                               const std::string& text) {
    yagi::Canvas alone(canvas.mode());
    yagi::print_at(alone, test_fonts(), row, col, text, 12);
    for (const auto& [x, y] : lit_pixels(alone)) {
        if (canvas.point(x, y) == 0) {
            return false;
        }
    }
    return true;
}

// The colours of the lit pixels of a text cell.
inline std::set<int> cell_colours(const yagi::Canvas& canvas, int row, int col) {
    const int height = canvas.info().cell_height;
    std::set<int> colours;
    for (int y = (row - 1) * height; y < row * height; ++y) {
        for (int x = (col - 1) * 8; x < col * 8; ++x) {
            if (canvas.point(x, y) > 0) {
                colours.insert(canvas.point(x, y));
            }
        }
    }
    return colours;
}

// The characters printed in `count` text cells from (row, col): each cell's
// pixels matched against the font of the mode's cell height; "?" for a cell that
// matches no printable character.
inline std::string cell_text(const yagi::Canvas& canvas, int row, int col, int count) {
    const int height = canvas.info().cell_height;
    const yagi::BitmapFont& font = test_fonts().for_cell_height(height);
    std::string text;
    for (int c = col; c < col + count; ++c) {
        const int left = (c - 1) * 8;
        const int top = (row - 1) * height;
        char found = '?';
        for (int code = 32; code < 256 && found == '?'; ++code) {
            const auto glyph = font.glyph(static_cast<unsigned char>(code));
            bool same = true;
            for (int r = 0; r < height && same; ++r) {
                for (int b = 0; b < 8 && same; ++b) {
                    const bool ink = (glyph[static_cast<std::size_t>(r)] >> (7 - b)) & 1;
                    same = ink == (canvas.point(left + b, top + r) != 0);
                }
            }
            if (same) {
                found = static_cast<char>(code);
            }
        }
        text += found;
    }
    return text;
}

}  // namespace argelon::testing
