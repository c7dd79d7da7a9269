#pragma once
// Character bitmaps of the VGA-style console fonts: 8 pixels wide and 8, 14 or
// 16 rows tall, indexed by PC character code (code page 437).
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/system/pc_character.h"

namespace yagi {

// A font file that cannot be read or is not a font this program can use. The
// message names the file and what is wrong with it.
class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BitmapFont {
  public:
    static constexpr int kCodes = 256;

    // `rows` holds kCodes glyphs of `height` bytes each, glyph 0 first.
    BitmapFont(int height, std::vector<std::uint8_t> rows);

    int height() const { return height_; }
    // The rows of a character, top first; in each byte bit 7 is the leftmost pixel.
    std::span<const std::uint8_t> glyph(unsigned char code) const {
        return {rows_.data() + static_cast<std::size_t>(code) * static_cast<std::size_t>(height_),
                static_cast<std::size_t>(height_)};
    }

  private:
    int height_;
    std::vector<std::uint8_t> rows_;
};

// Reads a PSF version 1 console font, gzip-compressed or not. With a Unicode
// table every PC character takes the glyph the table gives its Unicode character;
// one the font lacks takes the font's replacement character (U+FFFD) or, failing
// that, "?". Without a table the glyphs are taken to be in PC order. Throws
// FontError.
BitmapFont read_psf_font(const std::filesystem::path& path);

}  // namespace yagi
