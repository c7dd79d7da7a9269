#pragma once
// The fonts of text drawn into a graph screen: the console fonts Debian ships in
// the three VGA cell sizes (package console-setup-linux). Graph texts placed at a
// pixel use the 8-row font; text printed at a text cell uses the font of the
// mode's cell height (8, 14 or 16 rows).
#include <filesystem>

#include "platform/graphics/bitmap_font.h"

namespace yagi {

struct TextFonts {
    BitmapFont cell8;
    BitmapFont cell14;
    BitmapFont cell16;

    // The font of a text cell of that height; throws std::invalid_argument for a
    // height other than 8, 14 or 16.
    const BitmapFont& for_cell_height(int height) const;
};

// Where the fonts are looked for: $YAGI_FONT_DIR when set and not empty, else
// /usr/share/consolefonts.
std::filesystem::path default_font_directory();

// Reads Uni2-VGA8.psf.gz, Uni2-VGA14.psf.gz and Uni2-VGA16.psf.gz from the
// directory. Throws FontError naming the file and the package that provides it.
TextFonts load_text_fonts(const std::filesystem::path& directory = default_font_directory());

}  // namespace yagi
