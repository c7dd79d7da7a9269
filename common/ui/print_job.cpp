#include "common/ui/print_job.h"

#include "common/ui/status_line.h"

namespace yagi {

namespace {

constexpr int kPrintWindow = 10;  // above any window a command has open

}  // namespace

bool escape_pressed(Terminal& terminal, std::vector<InputEvent>& typed_ahead) {
    while (const std::optional<InputEvent> event = terminal.read_event_nowait()) {
        if (const Key* key = std::get_if<Key>(&*event); key != nullptr && *key == keys::kEscape)
            return true;
        typed_ahead.push_back(*event);
    }
    return false;
}

void print_text(Toolkit& tk, const std::string& text, const std::string& command) {
    PrinterStream lpt(command);
    lpt.write(text);
    status_cue(tk, Cue::Working);
    tk.window_open(kPrintWindow, 11, 25, 11, 55, "Printer");
    tk.window_locate(1, 1);
    tk.window_print(4, "Printing... Hit <ESC> to stop");
    // Keys typed while printing are read after it, whatever the end.
    struct Restore {
        Toolkit& tk;
        std::vector<InputEvent> typed_ahead;
        ~Restore() {
            tk.window_close(kPrintWindow);
            status_cue(tk, Cue::HitAlt);
            for (const InputEvent& event : typed_ahead)
                tk.terminal().push_back(event);
        }
    } restore{tk, {}};
    lpt.close(tk.terminal().clock(),
              [&] { return escape_pressed(tk.terminal(), restore.typed_ahead); });
}

}  // namespace yagi
