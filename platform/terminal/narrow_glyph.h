#pragma once
// How a character is shown where the locale cannot write it (LANG=C, a Latin-1
// locale and the box-drawing characters): through the terminal's own
// line-drawing set where that has the character, else as a plain ASCII
// stand-in, so that frames, shadows and arrows never turn into blanks.
#include <variant>

namespace yagi {

// The character of the terminal's line-drawing set (the letter its "acsc"
// capability lists: 'q' horizontal line, 'l' upper left corner, ...).
struct LineDrawingGlyph {
    char letter = 0;
    bool operator==(const LineDrawingGlyph&) const = default;
};

// A plain ASCII character.
struct PlainGlyph {
    char ch = ' ';
    bool operator==(const PlainGlyph&) const = default;
};

// The character itself, written through the locale.
struct WideGlyph {
    char32_t ch = U' ';
    bool operator==(const WideGlyph&) const = default;
};

using Glyph = std::variant<WideGlyph, LineDrawingGlyph, PlainGlyph>;

// The line-drawing letter of a character, 0 when the set has none for it.
char line_drawing_letter(char32_t ch);
// The ASCII stand-in of a character (the character itself when it is ASCII).
char plain_stand_in(char32_t ch);

// The way to show `ch`: itself when the locale can write it, else from the
// line-drawing set when the terminal has one and it holds the character, else
// the plain stand-in.
Glyph choose_glyph(char32_t ch, bool locale_can_write, bool has_line_drawing);

}  // namespace yagi
