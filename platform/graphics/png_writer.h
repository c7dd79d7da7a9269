#pragma once
// Saving a canvas as a PNG picture in the colours it shows on the screen.
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/graphics/canvas.h"

namespace yagi {

enum class PngFormat {
    kIndexed,  // a palette image: the 16 PC colours (4 bits a pixel), or black and
               // white for the two-colour and monochrome modes (1 bit a pixel)
    kRgb,      // 8-bit RGB
};

// The PNG could not be encoded (libpng's message is in what()).
class PngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The PNG file's bytes. Throws PngError.
std::vector<unsigned char> encode_png(const Canvas& canvas, PngFormat format = PngFormat::kIndexed);

// Writes the PNG atomically (a temporary file beside it, renamed over the target):
// on failure the target is unchanged and nothing half-written is left. Throws
// PngError, or the run-time error of the system's failure to write.
void write_png(const Canvas& canvas, const std::filesystem::path& path,
               PngFormat format = PngFormat::kIndexed);

}  // namespace yagi
