#pragma once
// Text drawn into a graph screen. Texts are PC character codes, one byte per
// character; the glyphs come from the console fonts (text_fonts.h).
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/graphics/text_fonts.h"

namespace yagi {

// Draws `text` in the 8-row font with its first character's top left pixel at
// (x, y): for each character and each of its 8 bitmap rows one 8-pixel
// horizontal line with that row's bits as the line pattern, so only the set
// pixels are drawn. x advances by 8 for every character, whether or not it is
// still on the picture, and the caller sees the final x (a one-character text at
// x = 632 is the last one that fits and leaves x at 640).
void graph_text(Canvas& canvas, const TextFonts& fonts, std::string_view text, int& x, int y,
                int colour);

// The same bitmaps turned by 90 degrees.
// Direction 1 reads upwards: the text occupies rows y - 8 x length to y - 1, its
// first character lowest; bitmap row i of a character is a vertical 8-pixel line
// at column x + i running up from the character's bottom row.
// Direction 2 reads downwards: the first character occupies rows y to y + 7, each
// following one the next 8 rows; bitmap row i is a vertical line at column x - i
// running down from the character's top row.
// Any other direction throws std::invalid_argument.
void graph_text_rotated(Canvas& canvas, const TextFonts& fonts, std::string_view text, int x, int y,
                        int direction, int colour);

// Prints `text` on the screen's text grid from (row, col), both 1-based (80
// columns; 25 or 30 rows by mode). Each character fills its whole cell, 8 pixels
// wide and the mode's cell height tall (8, 14 or 16 rows, in the font of that
// height): the cell is cleared to colour 0 and the glyph drawn in `colour`, so
// text printed over older text replaces it. Characters beyond column 80 or
// outside the rows are not drawn. Returns the column after the text.
int print_at(Canvas& canvas, const TextFonts& fonts, int row, int col, std::string_view text,
             int colour);

}  // namespace yagi
