#include "common/ui/key_pause.h"

#include <string>
#include <variant>

#include "common/ui/short_message.h"
#include "common/ui/status_line.h"

namespace yagi {

namespace {

void wait_for_key_or_click(Terminal& term) {
    for (;;) {
        const InputEvent event = term.read_event();
        if (std::holds_alternative<Key>(event)) {
            return;
        }
        if (const auto* m = std::get_if<MouseEvent>(&event); m != nullptr && m->left) {
            return;
        }
    }
}

}  // namespace

void hit_any_key(Toolkit& tk, int row_fore, int row_back, int text_fore, int text_back) {
    error_beep(tk);
    const int old_fore = tk.fore();
    const int old_back = tk.back();
    tk.color(row_fore, row_back);
    tk.print_at(25, 2, std::string(78, ' '));
    tk.color(text_fore, text_back);
    tk.print_at(25, centred_column(kHitAnyKey), kHitAnyKey);
    tk.color(old_fore, old_back);
    tk.mouse_border(1, 1, 25, 80);
    wait_for_key_or_click(tk.terminal());
    tk.mouse_border(1, 1, 24, 80);
}

}  // namespace yagi
