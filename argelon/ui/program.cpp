#include "argelon/ui/program.h"

#include <cmath>
#include <exception>

#include "argelon/design/version.h"
#include "argelon/ui/help_topics.h"
#include "common/core/number_text.h"
#include "common/ui/field_input.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/main_loop.h"
#include "common/ui/menu_table.h"
#include "common/ui/prompt_window.h"
#include "common/ui/quit_questions.h"
#include "common/ui/short_message.h"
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
    yagi::build_menu_bar(tk_, menu_entries(c), hot_keys(c), st_.display.colour);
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
    // The dispatcher turns the text cursor off itself.
    yagi::run_main_loop(tk_, {.exit_requested = st_.done,
                              .dispatch = [this](int menu, int item) { run_command(menu, item); },
                              .trap = [this](const yagi::RunTimeError& e) { report_fault(e); },
                              .quit_question = [this] { return quit_question(); },
                              .hide_cursor = false});
}

void ArgelonProgram::report_fault(const yagi::RunTimeError& error) {
    // The rest of the screen stays as the abandoned command left it.
    yagi::show_fault_notice(tk_, error, yagi::kScreenRows, 0, yagi::kWorkFore);
    draw_status_line();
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
    const int decimals = allowed == yagi::kNumberChars ? 3 : 0;
    return yagi::prompt_box(tk_, prompt, {width, allowed, decimals}, default_text, st_.fore,
                            st_.back);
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
    if (!yagi::ask_quit(tk_)) {
        return false;
    }
    if (!st_.has_design()) {
        return true;
    }
    const std::string name =
        st_.design.file_name.empty() ? std::string("NONAME.INP") : st_.design.file_name;
    const yagi::SaveAnswer answer = yagi::ask_save_first(tk_, name);
    if (answer == yagi::SaveAnswer::No) {
        return true;
    }
    if (answer != yagi::SaveAnswer::Yes) {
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
    if (const HelpTopic* t = help_topic(topic)) {
        yagi::show_help_page(tk, *t);
    }
}

}  // namespace argelon
