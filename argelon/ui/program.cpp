#include "argelon/ui/program.h"

#include <cmath>
#include <exception>

#include "argelon/design/version.h"
#include "argelon/ui/help_topics.h"
#include "common/core/number_text.h"
#include "common/ui/field_input.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "platform/system/clock.h"
#include "platform/system/run_time_error.h"

namespace argelon {

namespace {

// Accent colour of the directory on the status line.
constexpr int kAccent = 4;

}  // namespace

ArgelonProgram::ArgelonProgram(yagi::Toolkit& tk, ArgelonState& state) : tk_(tk), st_(state) {}

void ArgelonProgram::run() {
    start_up();
    main_loop();
}

void ArgelonProgram::normal_colours() {
    st_.fore = yagi::kWorkFore;
    st_.back = st_.display.colour ? 1 : 0;
    tk_.color(st_.fore, st_.back);
}

void ArgelonProgram::draw_status_line() {
    directory_ = yagi::status_line(tk_, yagi::Program::Argelon, kAccent);
    normal_colours();
}

void ArgelonProgram::start_up() {
    yagi::Terminal& term = tk_.terminal();
    term.set_help_handler([this] { show_help_topic(tk_, st_.help_context); });
    term.set_help_trap(true);
    tk_.menu_init();
    tk_.window_init();
    tk_.color(7, 0);
    tk_.cls();
    build_menu_bar();
    normal_colours();
    for (int row = 2; row <= yagi::kScreenRows; ++row) {
        tk_.print_at(row, 1, std::string(yagi::kScreenCols, ' '));
    }
    st_.help_context = Help::UsingArgelon;
    yagi::set_units(st_.design, "E");
    draw_status_line();
    yagi::status_cue(tk_, yagi::Cue::UseTab);
    tk_.mouse_show();
}

MenuConditions ArgelonProgram::menu_conditions() const {
    MenuConditions c;
    c.design = st_.has_design();
    c.named = !st_.design.file_name.empty();
    c.graphics = st_.display.graphics_available;
    c.ega_vga = is_ega_vga(st_.display.graphicsMode);
    c.swept = st_.swept;
    c.full_sweep = st_.full_sweep;
    c.units = st_.design.units->code;
    c.help_context = st_.help_context;
    return c;
}

void ArgelonProgram::build_menu_bar() {
    const MenuConditions c = menu_conditions();
    tk_.menu_init();
    for (const MenuEntry& e : menu_entries(c)) {
        tk_.menu_set_item(e.menu, e.item, e.state, e.text, e.access);
    }
    for (const HotKey& h : hot_keys(c)) {
        tk_.shortcut_key_set(h.key, h.menu, h.item);
    }
    if (st_.display.colour) {
        tk_.menu_colours(0, 7, 4, 8, 15, 0, 12);
    } else {
        tk_.menu_colours(0, 7, 15, 8, 7, 0, 15);
    }
    tk_.menu_preprocess();
    tk_.menu_show();
}

void ArgelonProgram::refresh_screen() {
    tk_.terminal().set_help_trap(true);
    tk_.mouse_hide();
    build_menu_bar();
    tk_.mouse_show();
    if (!st_.design.file_name.empty()) {
        tk_.color(0, 7);
        tk_.print_at(1, 63, "File: " + st_.design.file_name);
    }
    normal_colours();
    for (int row = 2; row <= 24; ++row) {
        tk_.print_at(row, 1, std::string(yagi::kScreenCols, ' '));
    }
    draw_status_line();
    st_.help_context = Help::UsingArgelon;
    yagi::status_cue(tk_, yagi::Cue::HitAlt);
    tk_.mouse_show();
}

void ArgelonProgram::main_loop() {
    for (;;) {
        st_.done = false;
        yagi::status_cue(tk_, yagi::Cue::HitAlt);
        try {
            while (!st_.done) {
                tk_.menu_inkey();
                while (tk_.menu_check(yagi::MenuCheck::Pending)) {
                    const int menu = tk_.menu_check(yagi::MenuCheck::Menu);
                    const int item = tk_.menu_check(yagi::MenuCheck::Item);
                    run_command(menu, item);
                }
            }
        } catch (const yagi::RunTimeError&) {
            // The error trap: the command is abandoned; the loop starts again.
            // Anything else thrown is a fault of the program and is not hidden.
            tk_.window_close(0);
            continue;
        }
        if (quit_question()) {
            return;
        }
    }
}

void ArgelonProgram::run_command(int menu, int item) {
    tk_.show_cursor(false);
    if (const Command command = menu_command(menu, item)) {
        command(*this);
    }
    refresh_screen();
}

yagi::FieldResult ArgelonProgram::prompt_box(std::string_view prompt, int width,
                                             std::string_view allowed,
                                             std::string_view default_text) {
    const int len = yagi::text_length(prompt);
    const int col1 = static_cast<int>(yagi::round_even(35.0 - len / 2.0));
    const int col2 = col1 + len + 13;
    tk_.window_open(1, 11, col1, 13, col2, "");
    tk_.window_locate(2, 4);
    tk_.window_print(-1, prompt);
    const int decimals = allowed == yagi::kNumberChars ? 3 : 0;
    yagi::FieldResult result =
        yagi::field_input(tk_, {width, allowed, decimals}, default_text, st_.fore, st_.back);
    tk_.window_close(1);
    return result;
}

void ArgelonProgram::choose_display(int colour) {
    choose_colour(st_.display, colour);
    normal_colours();
}

void ArgelonProgram::choose_units(int item) {
    static constexpr const char* kCodes[] = {"E", "M", "I", "C"};
    if (item < 1 || item > 4 || st_.has_design()) {
        return;
    }
    yagi::set_units(st_.design, kCodes[item - 1]);
    st_.default_diameter = std::string(st_.design.units->default_diameter);
}

void ArgelonProgram::show_help(Help topic) {
    st_.help_context = topic;
    show_help_topic(tk_, topic);
}

bool ArgelonProgram::quit_question() {
    if (tk_.alert_box(yagi::AlertStyle::Centred, "Quit?", 9, 25, 11, 55, "YES", "NO", "") != 1) {
        return false;
    }
    if (!st_.has_design()) {
        return true;
    }
    const std::string name =
        st_.design.file_name.empty() ? std::string("NONAME.INP") : st_.design.file_name;
    const int answer = tk_.alert_box(yagi::AlertStyle::Centred, "Save " + name, 9, 22, 11, 58, "NO",
                                     "YES", "CANCEL");
    if (answer == 1) {
        return true;
    }
    if (answer != 2) {
        return false;
    }
    // A refused overwrite or a failed write keeps the program running, so the
    // design is not lost.
    if (yagi::design_save(tk_, name, st_.design, kFileIdentification, true) != yagi::kSaveDone) {
        refresh_screen();
        return false;
    }
    return true;
}

void show_help_topic(yagi::Toolkit& tk, Help topic) {
    const HelpTopic* t = help_topic(topic);
    if (t == nullptr) {
        return;
    }
    tk.alert_box(yagi::AlertStyle::LeftAligned, help_text(*t), t->row1, t->col1, t->row2, t->col2);
}

void show_ending_screen(yagi::Toolkit& tk) {
    tk.mouse_hide();
    tk.window_close(0);
    tk.color(7, 0);
    tk.cls();
    tk.print_at(10, 30, "ARGELON - Yagi analysis");
    tk.print_at(11, 30, "Comments, reports and designs are");
    tk.print_at(12, 30, "welcome: send them to the maintainers");
    tk.print_at(13, 30, "of this program. 73!");
    tk.terminal().present();
    tk.terminal().clock().wait(0.1);
    tk.cls();
    tk.terminal().present();
}

}  // namespace argelon
