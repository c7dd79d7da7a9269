#include "common/ui/main_loop.h"

#include "common/ui/status_line.h"

namespace yagi {

namespace {

void read_and_dispatch(Toolkit& tk, const MainLoop& loop) {
    while (!loop.exit_requested) {
        if (loop.hide_cursor) {
            tk.show_cursor(false);
        }
        tk.menu_inkey();
        while (tk.menu_check(MenuCheck::Pending) != 0) {
            const int menu = tk.menu_check(MenuCheck::Menu);
            const int item = tk.menu_check(MenuCheck::Item);
            loop.dispatch(menu, item);
        }
    }
}

}  // namespace

void run_main_loop(Toolkit& tk, const MainLoop& loop) {
    for (;;) {
        loop.exit_requested = false;
        status_cue(tk, Cue::HitAlt);
        try {
            read_and_dispatch(tk, loop);
        } catch (const RunTimeError& e) {
            // The command is abandoned and the loop starts again.
            tk.window_close(0);
            loop.trap(e);
            continue;
        }
        if (loop.quit_question()) {
            return;
        }
    }
}

}  // namespace yagi
