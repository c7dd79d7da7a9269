#include "platform/display/sixel_display.h"

#include "platform/display/sixel.h"

namespace yagi {

void SixelDisplay::show(const Canvas& canvas) {
    term_.show_cursor(false);
    if (!shown_) {
        // A clean page under the picture: the text screen would show around it.
        term_.write_raw("\033[H\033[2J");
        shown_ = true;
    }
    term_.write_raw("\033[H" + encode_sixel(canvas));
}

void SixelDisplay::close() {
    if (shown_) {
        term_.write_raw("\033[H\033[2J");
        shown_ = false;
        term_.present();
    }
}

}  // namespace yagi
