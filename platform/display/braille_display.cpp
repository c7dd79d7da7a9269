#include "platform/display/braille_display.h"

#include "platform/graphics/braille.h"

namespace yagi {

void BrailleDisplay::show(const Canvas& canvas) {
    Screen& s = term_.screen();
    if (!saved_)
        saved_ = s;
    const BrailleImage image = render_braille(canvas, kScreenCols, kRows);
    for (int r = 1; r <= kRows; ++r) {
        const std::u32string cells = decode_utf8(image.rows[static_cast<std::size_t>(r - 1)]);
        for (int c = 1; c <= kScreenCols; ++c) {
            const auto i = static_cast<std::size_t>(c - 1);
            const char32_t ch = i < cells.size() ? cells[i] : U' ';
            std::uint8_t colour = image.colours[static_cast<std::size_t>(r - 1)][i];
            s.at(r, c) = Cell{ch, colour, 0};
        }
    }
    term_.show_cursor(false);
    term_.present();
}

void BrailleDisplay::close() {
    if (saved_) {
        term_.screen() = *saved_;
        saved_.reset();
        term_.present();
    }
}

}  // namespace yagi
