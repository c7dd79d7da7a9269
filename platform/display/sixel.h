#pragma once
// A canvas as a sixel picture: the DEC graphics stream that xterm (-ti vt340),
// mlterm, foot, WezTerm and others draw as real pixels.
#include <string>

#include "platform/graphics/canvas.h"

namespace yagi {

// The whole stream, from the device control string's start (ESC P q) to its
// end (ESC \): raster attributes of the canvas's size, the colour registers of
// the colours the picture shows (the 16 PC colours as percentages), then six
// pixel rows a band, each colour of the band in turn with run-length repeats.
std::string encode_sixel(const Canvas& canvas);

}  // namespace yagi
