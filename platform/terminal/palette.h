#pragma once
// The terminal colour that shows each of the 16 PC text colours. Terminals of
// 8 or 16 colours get the ANSI colours (their own palette, whatever it is);
// terminals of 256 colours get the entries of the xterm palette nearest to the
// VGA colours, and direct-colour terminals the VGA colours themselves, so that
// grey (7) and bright white (15) stay apart as on a PC screen.
#include <cstdint>

namespace yagi {

enum class ColourDepth { kEight, kSixteen, k256, kDirect };

// The depth for the number of colours the terminal reports.
ColourDepth colour_depth(int colours);

// The VGA text palette's colour of a PC colour (0-15), as 0xRRGGBB.
std::uint32_t vga_rgb(int pc);

// The index (16-255) of the xterm 256-colour palette entry nearest to a colour.
int nearest_xterm256(std::uint32_t rgb);

// The terminal's colour number for a PC colour (0-15). At kEight only the
// colour's low three bits count: the caller shows brightness otherwise.
int terminal_colour(int pc, ColourDepth depth);

}  // namespace yagi
