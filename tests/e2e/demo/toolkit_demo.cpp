// A small full-screen program on the real terminal for the end-to-end tests:
// the menu bar, the status line, a key echo, a dialog and the exit screen.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "platform/system/clock.h"
#include "platform/terminal/ncurses_terminal.h"
#include "platform/toolkit/toolkit.h"

namespace {

using namespace yagi;

constexpr std::string_view kBanner = "TOOLKIT DEMO  <F1> Help";

void build_menus(Toolkit& tk) {
    tk.menu_init();
    tk.menu_set_item(1, 0, 1, "Files", 1);
    tk.menu_set_item(1, 1, 1, "Hello            F2", 1);
    tk.menu_set_item(1, 2, 1, "Change Directory F9", 8);
    tk.menu_set_item(1, 3, 1, "-", 1);
    tk.menu_set_item(1, 4, 1, "Exit         Ctrl-X", 2);
    tk.menu_set_item(2, 0, 1, "Units", 1);
    tk.menu_set_item(2, 1, 2, "Feet / Inches", 1);
    tk.menu_set_item(2, 2, 1, "Meters / Cm.", 1);
    tk.shortcut_key_set(keys::function_key(2), 1, 1);
    tk.shortcut_key_set(keys::function_key(9), 1, 2);
    tk.shortcut_key_set(keys::kCtrlX, 1, 4);
    tk.menu_colours(0, 7, 4, 8, 15, 0, 12);
    tk.menu_preprocess();
}

void redraw(Toolkit& tk) {
    tk.color(15, 1);
    tk.cls();
    tk.menu_show();
    tk.print_at(3, 2, "PID " + std::to_string(::getpid()));
    status_line(tk, kBanner, 4);
    yagi::status_cue(tk, yagi::Cue::HitAlt);
}

void run(Toolkit& tk) {
    build_menus(tk);
    redraw(tk);
    std::string dir;
    for (;;) {
        const Key key = tk.menu_inkey();
        if (!key.extended() && key.ch >= 32 && key.ch < 127) {
            tk.color(15, 1);
            tk.print_at(12, 30, "Last key: " + std::string(1, static_cast<char>(key.ch)) + " ");
        }
        while (tk.menu_check(yagi::MenuCheck::Pending) != 0) {
            const int menu = tk.menu_check(yagi::MenuCheck::Menu);
            const int item = tk.menu_check(yagi::MenuCheck::Item);
            if (menu == 1 && item == 1) {
                tk.alert_box(yagi::AlertStyle::Centred, "Hello from the toolkit", 9, 20, 11, 60);
            } else if (menu == 1 && item == 2) {
                change_directory(tk, dir, Program::Argelon, [&] { status_line(tk, kBanner, 4); });
            } else if (menu == 1 && item == 4) {
                if (tk.alert_box(yagi::AlertStyle::Centred, "Quit?", 9, 25, 11, 55, "YES", "NO") ==
                    1)
                    return;
            } else if (menu == 2) {
                tk.menu_item_state(2, 1, item == 1 ? 2 : 1);
                tk.menu_item_state(2, 2, item == 2 ? 2 : 1);
            }
            redraw(tk);
        }
    }
}

void exit_screen(Toolkit& tk) {
    tk.color(7, 0);
    tk.cls();
    tk.print_at(10, 30, "Goodbye from the demo.");
    tk.terminal().present();
    tk.terminal().clock().wait(0.1);
    tk.cls();
    tk.terminal().present();
}

}  // namespace

int main() {
    try {
        NcursesTerminal terminal;
        Toolkit tk(terminal);
        terminal.set_help_handler([&] {
            tk.alert_box(yagi::AlertStyle::LeftAligned, "Demo help:|Alt+F opens Files.|", 9, 20, 13,
                         60);
        });
        try {
            run(tk);
        } catch (const ProgramExit&) {
        }
        exit_screen(tk);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "toolkit_demo: %s\n", e.what());
        return 1;
    }
}
