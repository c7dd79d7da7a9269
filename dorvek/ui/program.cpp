#include "dorvek/ui/program.h"

#include <string>

#include "common/core/number_text.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/key_pause.h"
#include "common/ui/main_loop.h"
#include "common/ui/menu_table.h"
#include "common/ui/prompt_window.h"
#include "common/ui/quit_questions.h"
#include "common/ui/short_message.h"
#include "common/ui/status_line.h"
#include "dorvek/core/prompts.h"
#include "platform/system/clock.h"
#include "platform/system/directory.h"
#include "platform/system/run_time_error.h"

namespace dorvek {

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
    yagi::build_menu_bar(tk_, menu_entries(c), hot_keys(c), st_.colour);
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
    yagi::run_main_loop(tk_, {.exit_requested = st_.exit_requested,
                              .dispatch = [this](int menu, int item) { run_command(menu, item); },
                              .trap = [this](const yagi::RunTimeError& e) { report_fault(e); },
                              .quit_question = [this] { return quit_question(); }});
}

void DorvekProgram::report_fault(const yagi::RunTimeError& error) {
    // Where the pause for a key stands: the bottom row, black on white.
    yagi::show_fault_notice(tk_, error, yagi::kScreenRows, 0, st_.fore());
    rebuild_screen();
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
    const int col1 = yagi::open_prompt_window(tk_, prompt, title);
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
    yagi::hit_any_key(tk_, st_.back(), st_.fore(), st_.accent(), st_.fore());
    normal_colours();
    draw_status_line();
}

bool DorvekProgram::quit_question() {
    tk_.show_cursor(true);
    yagi::status_cue(tk_, yagi::Cue::UseTab);
    return yagi::ask_quit(tk_);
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
    if (const HelpTopic* t = help_topic(topic)) {
        tk.show_cursor(true);
        yagi::show_help_page(tk, *t);
    }
}

}  // namespace dorvek
