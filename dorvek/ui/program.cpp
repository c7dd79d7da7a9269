#include "dorvek/ui/program.h"

#include <string>

#include "common/core/number_text.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/status_line.h"
#include "dorvek/core/prompts.h"
#include "platform/system/clock.h"
#include "platform/system/directory.h"
#include "platform/system/run_time_error.h"

namespace dorvek {

namespace {

constexpr std::string_view kHitAnyKey = " > > > Hit any key to continue < < < ";

}  // namespace

DorvekProgram::DorvekProgram(yagi::Toolkit& tk, DorvekState& state) : tk_(tk), st_(state) {}

void DorvekProgram::run() {
    start_up();
    main_loop();
}

void DorvekProgram::normal_colours() {
    tk_.color(st_.fore(), st_.back());
}

void DorvekProgram::draw_status_line() {
    st_.directory = yagi::status_line(tk_, yagi::Program::Dorvek, st_.accent());
    normal_colours();
}

MenuConditions DorvekProgram::menu_conditions() const {
    MenuConditions c;
    c.colour = st_.colour;
    c.units = st_.design.units;
    c.mounting = st_.design.mounting;
    c.can_print = can_print(st_.design);
    c.can_save = can_save(st_.design);
    return c;
}

void DorvekProgram::build_menu_bar() {
    const MenuConditions c = menu_conditions();
    tk_.menu_init();
    for (const MenuEntry& e : menu_entries(c)) {
        tk_.menu_set_item(e.menu, e.item, e.state, e.text, e.access);
    }
    for (const HotKey& h : hot_keys(c)) {
        tk_.shortcut_key_set(h.key, h.menu, h.item);
    }
    if (st_.colour) {
        tk_.menu_colours(0, 7, 4, 8, 15, 0, 12);
    } else {
        tk_.menu_colours(0, 7, 15, 8, 7, 0, 15);
    }
    tk_.menu_preprocess();
}

void DorvekProgram::scheme_setup() {
    tk_.mouse_hide();
    build_menu_bar();
    normal_colours();
    tk_.cls();
    tk_.menu_show();
    tk_.mouse_show();
}

void DorvekProgram::start_up() {
    yagi::Terminal& term = tk_.terminal();
    term.set_help_handler([this] { show_help(st_.help_context); });
    term.set_help_trap(true);
    tk_.menu_init();
    tk_.window_init();
    st_.design.units = Units::Inches;
    st_.design.mounting = Mounting::Boomless;
    scheme_setup();
    st_.help_context = Help::UsingProgram;
    draw_status_line();
    yagi::status_cue(tk_, yagi::Cue::UseTab);
    tk_.mouse_show();
}

void DorvekProgram::rebuild_screen() {
    tk_.terminal().set_help_trap(true);
    scheme_setup();
    draw_status_line();
    yagi::status_cue(tk_, yagi::Cue::HitAlt);
}

void DorvekProgram::main_loop() {
    for (;;) {
        st_.exit_requested = false;
        yagi::status_cue(tk_, yagi::Cue::HitAlt);
        try {
            while (!st_.exit_requested) {
                tk_.show_cursor(false);
                tk_.menu_inkey();
                while (tk_.menu_check(yagi::MenuCheck::Pending)) {
                    const int menu = tk_.menu_check(yagi::MenuCheck::Menu);
                    const int item = tk_.menu_check(yagi::MenuCheck::Item);
                    run_command(menu, item);
                }
            }
        } catch (const yagi::RunTimeError&) {
            // The error trap: the command is abandoned and the screen rebuilt.
            // Anything else thrown is a fault of the program and is not hidden.
            tk_.window_close(0);
            rebuild_screen();
            continue;
        }
        if (quit_question()) {
            return;
        }
    }
}

void DorvekProgram::run_command(int menu, int item) {
    tk_.show_cursor(true);
    After after = After::Rebuild;
    if (const Command command = menu_command(menu, item)) {
        after = command(*this);
    }
    if (after == After::Rebuild) {
        rebuild_screen();
    }
}

void DorvekProgram::open_prompt_window(std::string_view prompt, std::string_view title) {
    tk_.show_cursor(true);
    tk_.color(0, st_.fore());
    const int n = yagi::text_length(prompt);
    const int col1 = static_cast<int>(yagi::round_even(35.0 - n / 2.0));
    const int col2 = n + col1 + 13;
    tk_.window_open(1, 11, col1, 13, col2, title);
    tk_.window_locate(2, 4);
    tk_.window_print(4, "");
    tk_.print_at(12, col1 + 3, prompt);
}

yagi::FieldResult DorvekProgram::prompt_box(std::string_view prompt,
                                            std::string_view default_text) {
    open_prompt_window(prompt, "");
    yagi::FieldResult result = yagi::field_input(tk_, {kPromptLength, yagi::kNumberChars, 3},
                                                 default_text, st_.fore(), st_.back());
    tk_.window_close(1);
    tk_.mouse_show();
    return result;
}

void DorvekProgram::wait_any_key() {
    yagi::error_beep(tk_);
    tk_.color(st_.back(), st_.fore());
    tk_.print_at(25, 2, std::string(78, ' '));
    tk_.color(st_.accent(), st_.fore());
    const int col = 40 - static_cast<int>(yagi::round_even(kHitAnyKey.size() / 2.0));
    tk_.print_at(25, col, kHitAnyKey);
    tk_.mouse_border(1, 1, 25, 80);
    for (bool done = false; !done;) {
        const yagi::InputEvent event = tk_.terminal().read_event();
        const auto* m = std::get_if<yagi::MouseEvent>(&event);
        done = std::holds_alternative<yagi::Key>(event) || (m != nullptr && m->left);
    }
    normal_colours();
    tk_.mouse_border(1, 1, 24, 80);
    draw_status_line();
}

bool DorvekProgram::quit_question() {
    tk_.show_cursor(true);
    yagi::status_cue(tk_, yagi::Cue::UseTab);
    return tk_.alert_box(yagi::AlertStyle::Centred, "Quit?", 9, 25, 11, 55, "YES", "NO") == 1;
}

void DorvekProgram::change_directory() {
    st_.help_context = Help::Saving;
    std::string path = st_.directory;
    try {
        path = yagi::current_directory();
    } catch (const yagi::RunTimeError&) {
        // The current directory was removed: the field shows the last one known.
    }
    yagi::change_directory(tk_, path, yagi::Program::Dorvek, [this] { draw_status_line(); });
}

After DorvekProgram::choose_display(bool colour) {
    st_.colour = colour;
    return After::Rebuild;
}

After DorvekProgram::choose_units(Units units) {
    st_.help_context = Help::Units;
    st_.design.units = units;
    return After::Rebuild;
}

After DorvekProgram::choose_mounting(Mounting mounting) {
    st_.design.mounting = mounting;
    return After::Rebuild;
}

After DorvekProgram::show_help(Help topic) {
    yagi::status_cue(tk_, yagi::Cue::Blank);
    show_help_topic(tk_, topic);
    yagi::status_cue(tk_, yagi::Cue::HitAlt);
    return After::KeepScreen;
}

void show_help_topic(yagi::Toolkit& tk, Help topic) {
    const HelpTopic* t = help_topic(topic);
    if (t == nullptr) {
        return;
    }
    tk.show_cursor(true);
    tk.alert_box(yagi::AlertStyle::LeftAligned, help_text(*t), t->row1, t->col1, t->row2, t->col2);
}

void show_closing_screen(yagi::Toolkit& tk) {
    tk.mouse_hide();
    tk.window_close(0);
    tk.color(7, 0);
    tk.cls();
    tk.print_at(10, 30, "DORVEK - long Yagi design");
    tk.print_at(11, 30, "Comments, reports and designs are");
    tk.print_at(12, 30, "welcome: send them to the maintainers");
    tk.print_at(13, 30, "of this program. 73!");
    tk.terminal().present();
    tk.terminal().clock().wait(0.1);
    tk.cls();
    tk.terminal().present();
}

}  // namespace dorvek
