#include "platform/display/sixel_display.h"

#include <variant>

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

InputEvent SixelDisplay::read_event() {
    if (!shown_)
        return term_.read_event();
    const InputEvent event = term_.wait_event();
    if (const Key* key = std::get_if<Key>(&event); key && *key == keys::kCtrlC)
        throw ProgramExit();
    return event;
}

void SixelDisplay::close() {
    if (shown_) {
        term_.write_raw("\033[H\033[2J");
        shown_ = false;
        term_.present();
    }
}

}  // namespace yagi
