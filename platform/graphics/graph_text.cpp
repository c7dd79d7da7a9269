#include "platform/graphics/graph_text.h"

#include <cstdint>
#include <stdexcept>

namespace yagi {

namespace {

constexpr int kTextColumns = 80;
constexpr int kGraphTextRows = 8;

// A bitmap row as a line pattern: the leftmost pixel (bit 7) takes bit 15.
std::uint16_t row_pattern(std::uint8_t bits) {
    return static_cast<std::uint16_t>(bits << 8);
}

}  // namespace

void graph_text(Canvas& canvas, const TextFonts& fonts, std::string_view text, int& x, int y,
                int colour) {
    for (const char ch : text) {
        const auto g = fonts.cell8.glyph(static_cast<unsigned char>(ch));
        for (int row = 0; row < kGraphTextRows; ++row) {
            const std::uint8_t bits = g[static_cast<std::size_t>(row)];
            if (bits != 0) {
                canvas.line(x, y + row, x + 7, y + row, colour, row_pattern(bits));
            }
        }
        x += 8;
    }
}

void graph_text_rotated(Canvas& canvas, const TextFonts& fonts, std::string_view text, int x, int y,
                        int direction, int colour) {
    if (direction != 1 && direction != 2) {
        throw std::invalid_argument("text direction must be 1 (up) or 2 (down)");
    }
    int k = 0;
    for (const char ch : text) {
        const auto g = fonts.cell8.glyph(static_cast<unsigned char>(ch));
        for (int row = 0; row < kGraphTextRows; ++row) {
            const std::uint8_t bits = g[static_cast<std::size_t>(row)];
            if (bits == 0) {
                continue;
            }
            if (direction == 1) {
                const int bottom = y - 8 * k - 1;
                canvas.line(x + row, bottom, x + row, bottom - 7, colour, row_pattern(bits));
            } else {
                const int top = y + 8 * k;
                canvas.line(x - row, top, x - row, top + 7, colour, row_pattern(bits));
            }
        }
        ++k;
    }
}

int print_at(Canvas& canvas, const TextFonts& fonts, int row, int col, std::string_view text,
             int colour) {
    if (colour < 0 || colour > 15) {
        throw std::invalid_argument("colour must be 0-15");
    }
    const int cell_height = canvas.info().cell_height;
    const BitmapFont& font = fonts.for_cell_height(cell_height);
    const int rows = canvas.info().text_rows;
    for (const char ch : text) {
        if (row >= 1 && row <= rows && col >= 1 && col <= kTextColumns) {
            const int left = (col - 1) * 8;
            const int top = (row - 1) * cell_height;
            canvas.fill_box(left, top, left + 7, top + cell_height - 1, 0);
            const auto g = font.glyph(static_cast<unsigned char>(ch));
            for (int r = 0; r < cell_height; ++r) {
                const std::uint8_t bits = g[static_cast<std::size_t>(r)];
                if (bits != 0) {
                    canvas.line(left, top + r, left + 7, top + r, colour, row_pattern(bits));
                }
            }
        }
        ++col;
    }
    return col;
}

}  // namespace yagi
