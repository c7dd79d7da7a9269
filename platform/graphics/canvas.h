#pragma once
// The picture of a graph screen: an indexed framebuffer in the pixel size of a
// graphics mode, with the drawing operations the plots use. Pixel (0, 0) is the
// top left corner; x grows to the right, y downwards. Every operation clips at
// the edges: nothing outside the picture is drawn and nothing outside it is written.
//
// Colours are the 16 PC colour numbers. The 16-colour modes (9, 12) store them
// as they are. The two-colour and monochrome modes (2, 10, 11) store 0 for
// colour 0 and 1 for any other colour, so that every colour the plots draw with
// shows as the foreground and colour 0 erases; the foreground shows as white.
#include <cstdint>
#include <vector>

#include "platform/graphics/graphics_mode.h"

namespace yagi {

// Coordinates the drawing operations accept: far outside any picture, so that
// lines and circles running off the screen keep their exact slope and shape.
constexpr int kMaxCoordinate = 1 << 24;

// The pixel coordinate of a computed position: the nearest integer, halves to
// the even integer (as BASIC turns a coordinate into an integer). A value that is
// not finite or lies beyond kMaxCoordinate raises the run-time error (overflow),
// so that a degenerate design ends its plot, not the program.
int to_pixel(double value);

// Full-length line pattern: every pixel drawn.
constexpr std::uint16_t kSolid = 0xFFFF;

class Canvas {
  public:
    // Throws std::invalid_argument for an unknown mode. The picture starts cleared.
    explicit Canvas(int graphicsMode);

    const GraphicsModeInfo& info() const { return *info_; }
    int mode() const { return info_->mode; }
    int width() const { return info_->width; }
    int height() const { return info_->height; }

    // Every pixel to colour 0.
    void clear();

    // One pixel. Colours are 0-15; anything else throws std::invalid_argument.
    // Every drawing operation raises the run-time error (overflow) for a
    // coordinate or radius beyond kMaxCoordinate.
    void pset(int x, int y, int colour);

    // The stored colour of a pixel, -1 outside the picture.
    int point(int x, int y) const;

    // The PC colour (0-15) a pixel shows as: its stored colour in the 16-colour
    // modes, 0 or 15 (white) in the others; 0 outside the picture.
    int shown_colour(int x, int y) const;
    // The PC colour a stored colour shows as in this mode.
    int shown_colour_of(int stored) const;

    // A line from (x1, y1) to (x2, y2), both ends included. The pattern works as
    // the style of BASIC's LINE: the first pixel (x1, y1) takes bit 15, each
    // further pixel along the line the next lower bit, repeating after 16 pixels;
    // pixels whose bit is 0 are left as they were. Along the longer axis the line
    // takes one pixel per step; the other coordinate is the nearest pixel, a tie
    // going away from (x1, y1). Clipping does not shift the pattern.
    void line(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern = kSolid);

    // The outline of the rectangle with corners (x1, y1) and (x2, y2).
    void box(int x1, int y1, int x2, int y2, int colour);
    // The rectangle filled.
    void fill_box(int x1, int y1, int x2, int y2, int colour);

    // Circles and arcs take the aspect ratio of BASIC's CIRCLE: with an aspect
    // below 1 the radius is the horizontal radius and the vertical radius is
    // radius x aspect; with an aspect above 1 the radius is the vertical radius
    // and the horizontal one is radius / aspect. Without an aspect the mode's
    // default is used (info().aspect, which is v / 2.4), so that a circle looks
    // round on the 4:3 screen. A radius that is not finite raises the run-time
    // error (overflow); a negative radius, or an aspect that is not finite and
    // positive, throws std::invalid_argument.
    void circle(int cx, int cy, double radius, int colour);
    void circle(int cx, int cy, double radius, int colour, double aspect);

    // The part of that outline from angle `start` to angle `end` (radians),
    // counter-clockwise as seen on the screen, 0 pointing right and pi/2 up;
    // an end below the start wraps through 0. Angles are measured on the round
    // figure (before the aspect squeezes it), so pi/4 is the 45-degree point of
    // the circle as shown. Angles must be finite and not negative (BASIC's
    // negative angles, which add radius lines, are not offered); an arc of 2 pi
    // or more is the whole outline.
    void arc(int cx, int cy, double radius, int colour, double start, double end);
    void arc(int cx, int cy, double radius, int colour, double start, double end, double aspect);

    // Stored colours, row by row from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    std::uint8_t stored(int colour) const;
    void outline(int cx, int cy, double radius, int colour, double aspect, bool whole, double start,
                 double end);

    const GraphicsModeInfo* info_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace yagi
