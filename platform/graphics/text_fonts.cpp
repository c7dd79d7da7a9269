#include "platform/graphics/text_fonts.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace yagi {

namespace {

BitmapFont read_font(const std::filesystem::path& directory, const char* name, int height) {
    const std::filesystem::path path = directory / name;
    try {
        BitmapFont font = read_psf_font(path);
        if (font.height() != height) {
            throw FontError("the font file " + path.string() + " has " +
                            std::to_string(font.height()) + " rows, not " + std::to_string(height));
        }
        return font;
    } catch (const FontError& e) {
        throw FontError(std::string(e.what()) +
                        " (graph text needs the console fonts of package console-setup-linux)");
    }
}

}  // namespace

const BitmapFont& TextFonts::for_cell_height(int height) const {
    switch (height) {
        case 8:
            return cell8;
        case 14:
            return cell14;
        case 16:
            return cell16;
        default:
            throw std::invalid_argument("no font for text cells " + std::to_string(height) +
                                        " rows tall");
    }
}

std::filesystem::path default_font_directory() {
    const char* dir = std::getenv("YAGI_FONT_DIR");
    if (dir != nullptr && *dir != '\0') {
        return dir;
    }
    return "/usr/share/consolefonts";
}

TextFonts load_text_fonts(const std::filesystem::path& directory) {
    return TextFonts{read_font(directory, "Uni2-VGA8.psf.gz", 8),
                     read_font(directory, "Uni2-VGA14.psf.gz", 14),
                     read_font(directory, "Uni2-VGA16.psf.gz", 16)};
}

}  // namespace yagi
