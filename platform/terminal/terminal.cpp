// The key reader shared by every backend, with the F1 and Ctrl+C traps.
#include "platform/terminal/terminal.h"

namespace yagi {

bool Terminal::pass_traps(const InputEvent& event) {
    if (const Key* key = std::get_if<Key>(&event)) {
        if (*key == keys::kCtrlC)
            throw ProgramExit();
        if (!grid_visible())
            return false;  // typed blind: dropped
        if (*key == keys::function_key(1) && help_trap_ && help_handler_ && !in_help_) {
            // The help screen reads keys itself; F1 inside it does nothing more.
            in_help_ = true;
            try {
                help_handler_();
            } catch (...) {
                in_help_ = false;
                throw;
            }
            in_help_ = false;
            return false;
        }
    } else if (const MouseEvent* mouse = std::get_if<MouseEvent>(&event)) {
        if (!grid_visible())
            return false;
        mouse_ = *mouse;
    }
    return true;
}

InputEvent Terminal::read_event() {
    for (;;) {
        if (!pushed_.empty()) {
            InputEvent event = pushed_.front();
            pushed_.pop_front();
            if (const MouseEvent* mouse = std::get_if<MouseEvent>(&event))
                mouse_ = *mouse;
            return event;
        }
        present();
        InputEvent event = wait_event();
        if (pass_traps(event))
            return event;
    }
}

std::optional<InputEvent> Terminal::read_event_nowait() {
    for (;;) {
        if (!pushed_.empty())
            return read_event();
        present();
        std::optional<InputEvent> event = poll_event();
        if (!event)
            return std::nullopt;
        if (pass_traps(*event))
            return event;
    }
}

Key Terminal::read_key() {
    for (;;) {
        InputEvent event = read_event();
        if (const Key* key = std::get_if<Key>(&event))
            return *key;
    }
}

}  // namespace yagi
