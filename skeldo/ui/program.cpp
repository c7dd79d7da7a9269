#include "skeldo/ui/program.h"

#include <variant>

#include "common/core/number_text.h"
#include "common/ui/escape_poll.h"
#include "common/ui/field_input.h"
#include "common/ui/key_pause.h"
#include "common/ui/main_loop.h"
#include "common/ui/menu_table.h"
#include "common/ui/prompt_window.h"
#include "common/ui/short_message.h"
#include "common/ui/status_line.h"
#include "platform/system/clock.h"
#include "skeldo/core/messages.h"

namespace skeldo {

namespace {

// Commands after which the hint reads "Use <TAB>": the menu choices that only
// set something, and Change Directory.
bool leaves_tab_cue(int menu, int item) {
    return menu == kAlgorithmMenu || menu == kUnitsMenu || menu == kMountMenu ||
           menu == kHelpMenu || (menu == kFilesMenu && item == 6);
}

}  // namespace

double PromptAnswer::value() const {
    return kind == Kind::Typed ? yagi::value(text) : 0.0;
}

SkeldoProgram::SkeldoProgram(yagi::Toolkit& tk, SkeldoState& state) : tk_(tk), st_(state) {}

void SkeldoProgram::set_colours(Colours c) {
    tk_.color(c.fore, c.back);
}

void SkeldoProgram::print_at(int row, int col, std::string_view text, Colours c) {
    const int fore = tk_.fore();
    const int back = tk_.back();
    set_colours(c);
    tk_.print_at(row, col, text);
    tk_.color(fore, back);
}

void SkeldoProgram::print_centred(int row, std::string_view text, Colours c) {
    print_at(row, yagi::centred_column(text), text, c);
}

void SkeldoProgram::clear_rows(int first, int last) {
    for (int row = first; row <= last && row <= yagi::kScreenRows; ++row) {
        print_at(row, 1, std::string(yagi::kScreenCols, ' '), st_.normal());
    }
}

void SkeldoProgram::flash_message(int row, int col, std::string_view text, Colours c, bool beep) {
    yagi::show_short_message(tk_, row, col, text, c.fore, c.back, beep);
    normal_colours();
    clear_rows(row, row);
}

void SkeldoProgram::draw_status_line() {
    yagi::status_line(tk_, yagi::Program::Skeldo, st_.highlight().fore);
    normal_colours();
}

void SkeldoProgram::start_up() {
    yagi::Terminal& term = tk_.terminal();
    term.set_help_handler([this] { show_help_topic(tk_, st_.help_context); });
    term.set_help_trap(true);
    tk_.menu_init();
    tk_.window_init();
    st_.table.units_code = 'I';
    st_.table.algorithm = Algorithm::Original;
    st_.mounting = Mounting::None;
    st_.mount_item = 1;
    st_.help_context = Help::None;
    redraw();
    yagi::status_cue(tk_, yagi::Cue::UseTab);
    tk_.mouse_show();
}

MenuConditions SkeldoProgram::menu_conditions() const {
    MenuConditions c;
    c.results = st_.results;
    c.units = st_.table.units_code;
    c.algorithm = st_.table.algorithm;
    c.mount_item = st_.mount_item;
    c.file_type = st_.file_type;
    c.design = st_.has_design();
    c.help_context = st_.help_context;
    c.f8_bound = st_.f8_bound;
    c.f2_bound = st_.f2_bound;
    return c;
}

void SkeldoProgram::build_menu_bar() {
    const MenuConditions c = menu_conditions();
    yagi::build_menu_bar(tk_, menu_entries(c), hot_keys(c), st_.colour);
    st_.f8_bound = f8_bound_after(c);
    st_.f2_bound = f2_bound_after(c);
}

void SkeldoProgram::redraw() {
    tk_.terminal().set_help_trap(true);
    tk_.mouse_hide();
    build_menu_bar();
    normal_colours();
    tk_.cls();
    tk_.menu_show();
    tk_.mouse_show();
    if (!st_.current_name.empty()) {
        print_at(1, 63, "File: " + st_.current_name, st_.highlight());
    }
    draw_status_line();
}

void SkeldoProgram::main_loop() {
    yagi::run_main_loop(tk_,
                        {.exit_requested = st_.exit_requested,
                         .dispatch = [this](int menu, int item) { run_command(menu, item); },
                         .trap = [this](const yagi::RunTimeError& e) { report_run_time_error(e); },
                         .quit_question = [this] { return quit_question(); }});
}

void SkeldoProgram::run_command(int menu, int item) {
    tk_.show_cursor(false);
    if (const Command command = menu_command(menu, item)) {
        command(*this);
    }
    redraw();
    yagi::status_cue(tk_, leaves_tab_cue(menu, item) ? yagi::Cue::UseTab : yagi::Cue::HitAlt);
}

void SkeldoProgram::report_run_time_error(const yagi::RunTimeError& e) {
    tk_.window_close(0);
    // A division by zero is bad data in the design; any other fault is named.
    const std::string message = e.number() == yagi::kDivisionByZero
                                    ? data_error_message(st_.file_type)
                                    : " " + yagi::fault_message(e) + " ";
    flash_message(23, yagi::centred_column(message), message, st_.highlight());
    redraw();
}

PromptAnswer SkeldoProgram::value_prompt(std::string_view prompt, std::string_view default_text,
                                         int width) {
    set_colours(SkeldoState::prompt());
    for (;;) {
        const yagi::FieldResult r =
            yagi::prompt_box(tk_, prompt, {width, yagi::kNumberChars, 3}, default_text,
                             st_.normal().fore, st_.normal().back);
        tk_.mouse_show();
        switch (r.end) {
            case yagi::FieldEnd::Escape:
                return {PromptAnswer::Kind::Escape, {}};
            case yagi::FieldEnd::Enter:
                return {PromptAnswer::Kind::Unchanged, {}};
            case yagi::FieldEnd::Typed:
                // The user cannot type the blank a default's number text starts
                // with: the same text is the default accepted unchanged.
                if (!default_text.empty() && r.text == default_text) {
                    return {PromptAnswer::Kind::Unchanged, r.text};
                }
                return {PromptAnswer::Kind::Typed, r.text};
            case yagi::FieldEnd::Navigate:
            case yagi::FieldEnd::MenuClick:
                break;  // not an answer: ask again
        }
    }
}

void SkeldoProgram::wait_key() {
    tk_.show_cursor(false);
    yagi::hit_any_key(tk_, st_.inverse().fore, st_.inverse().back, st_.highlight().fore,
                      st_.highlight().back);
    normal_colours();
    draw_status_line();
}

std::function<bool()> SkeldoProgram::escape_poll() {
    if (escape_poll_) {
        return escape_poll_;
    }
    return [this] { return yagi::escape_pending(tk_.terminal()); };
}

}  // namespace skeldo
