#pragma once
// What every graph screen shares: the picture and its fonts, the per-mode
// constants, the base frame of 640 x 200 in which graphs are computed, text at
// text cells and at pixels, and the date and time the footers show.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/graphics/text_fonts.h"

namespace argelon {

// The date ("mm-dd-yyyy") and time ("hh:mm") a graph screen shows.
struct GraphStamp {
    std::string date;
    std::string time;
};

// The banner at the foot of the graph screens; the pattern plots follow it with
// the author credit.
inline constexpr std::string_view kGraphBanner = "ARGELON 3.0 ";
inline constexpr std::string_view kAuthorCredit = "HAM RADIO YAGIS";

// The colour of graph text and of printed text in the 16-colour modes.
constexpr int kGraphTextColour = 12;
// Lines and grids in the two-colour and monochrome modes.
constexpr int kPlainColour = 1;

// A design file name less its last four characters (the extension ".INP").
std::string name_without_extension(std::string_view file_name);

// A graph being drawn: the canvas in the size of its graphics mode and the fonts
// of its texts. Coordinates given as doubles are turned into pixels as the
// drawing statements did: the nearest integer, halves to even; one beyond what
// the canvas accepts raises the run-time error (overflow).
class GraphScreen {
  public:
    GraphScreen(yagi::Canvas& canvas, const yagi::TextFonts& fonts)
        : canvas_(canvas), fonts_(fonts) {}

    yagi::Canvas& canvas() { return canvas_; }
    const yagi::TextFonts& fonts() const { return fonts_; }
    int mode() const { return canvas_.mode(); }
    // 9 and 12 show 16 colours; the others draw every colour but 0 alike.
    bool colour() const;
    // `verticalScale` v: base-frame row y is pixel row y x v.
    double v() const;
    // The last text row: 30 or 25.
    int last_row() const { return canvas_.info().text_rows; }
    // `in_colour` in the 16-colour modes, colour 1 in the others.
    int pick(int in_colour) const { return colour() ? in_colour : kPlainColour; }
    // The colour of printed text: 12 in the 16-colour modes, the foreground otherwise.
    int text_colour() const { return pick(kGraphTextColour); }

    // Text at a text cell (1-based row and column).
    void print(int row, int col, std::string_view text, int colour);
    void print(int row, int col, std::string_view text) { print(row, col, text, text_colour()); }
    // `graph-text`: the 8-row font at pixel (x, y), in colour 12.
    void text(int x, double y, std::string_view text, int colour = kGraphTextColour);
    // `graph-text-rotated`: direction 1 reads upwards, 2 downwards.
    void text_rotated(int x, double y, std::string_view text, int direction, int colour);

    // Pixels.
    void line(double x1, double y1, double x2, double y2, int colour,
              std::uint16_t pattern = yagi::kSolid);
    void dot(double x, double y, int colour);

  private:
    yagi::Canvas& canvas_;
    const yagi::TextFonts& fonts_;
};

}  // namespace argelon
