#include "common/ui/ending_screen.h"

#include "platform/system/clock.h"

namespace yagi {

void show_ending_screen(Toolkit& tk, std::string_view title) {
    tk.mouse_hide();
    tk.window_close(0);
    tk.color(7, 0);
    tk.cls();
    tk.print_at(10, 30, title);
    tk.print_at(11, 30, "Comments, reports and designs are");
    tk.print_at(12, 30, "welcome: send them to the maintainers");
    tk.print_at(13, 30, "of this program. 73!");
    tk.terminal().present();
    tk.terminal().clock().wait(0.1);
    tk.cls();
    tk.terminal().present();
}

int run_to_ending(Toolkit& tk, std::string_view title, const std::function<void()>& session) {
    try {
        session();
    } catch (const ProgramExit&) {
        // Ctrl+C or a signal: straight to the ending screen.
    }
    show_ending_screen(tk, title);
    return 0;
}

}  // namespace yagi
