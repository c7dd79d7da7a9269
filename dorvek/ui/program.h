#pragma once
// The full-screen DORVEK: start-up, the menu bar and main loop, the command
// dispatcher with its screen rebuild, the prompt box, the pause for a key, the
// status line, the Quit question and the closing screen.
#include <string>
#include <string_view>

#include "common/ui/field_input.h"
#include "dorvek/ui/dorvek_state.h"
#include "dorvek/ui/menu_table.h"
#include "platform/system/run_time_error.h"
#include "platform/toolkit/toolkit.h"

namespace dorvek {

class DorvekProgram {
  public:
    DorvekProgram(yagi::Toolkit& tk, DorvekState& state);

    // Start-up and the main loop until the user quits. Ctrl+C and the signals
    // leave through yagi::ProgramExit, which the caller turns into the closing screen.
    void run();

    void start_up();
    // Returns when the user has quit.
    void main_loop();
    // One menu choice: the command (text cursor on), then the screen rebuild
    // unless the command keeps its screen. A run-time error abandons the
    // command: the error trap names the fault on the bottom row for two
    // seconds and rebuilds the screen.
    void run_command(int menu, int item);
    // Menus with the current states and check marks, the cleared work area, the
    // status line, the "Hit <ALT>" cue.
    void rebuild_screen();

    // The one-line window of every design prompt: a numeric field of at most 8
    // characters behind the prompt, showing `default_text`.
    yagi::FieldResult prompt_box(std::string_view prompt, std::string_view default_text);
    // " > > > Hit any key to continue < < < " on the bottom row until a key or a
    // click; then the status line again.
    void wait_any_key();
    void draw_status_line();
    // The work-area colours of the current scheme.
    void normal_colours();
    // "Quit?": true when the user answered YES.
    bool quit_question();

    // Commands.
    void design_to_boom_length();
    void design_to_minimum_gain();
    // The Save as window; the screen is kept when nothing was saved.
    After save_as();
    void change_directory();
    void print_results();
    void request_exit() { st_.exit_requested = true; }
    After choose_display(bool colour);
    After choose_units(Units units);
    After choose_mounting(Mounting mounting);
    After show_help(Help topic);

    DorvekState& state() { return st_; }
    yagi::Toolkit& toolkit() { return tk_; }
    MenuConditions menu_conditions() const;

    // The report at the end of a design: the summary, then the element table
    // page by page, each followed by a pause for a key.
    void show_report();

  private:
    // The error trap's notice of an abandoned command.
    void report_fault(const yagi::RunTimeError& error);
    // Start-up step and part of every rebuild: menus, cleared screen, menu bar.
    void scheme_setup();
    void build_menu_bar();
    // The one-line window of the prompt box and the Save as window, the prompt
    // printed in it and the cursor behind it.
    void open_prompt_window(std::string_view prompt, std::string_view title);
    // Clears rows in the work-area colours.
    void clear_rows(int first, int last);
    // Writes the design file `file_name` through the save dialog.
    void save_design_file(const std::string& file_name);

    yagi::Toolkit& tk_;
    DorvekState& st_;
};

// Shows help topic 1..4 in its message window; any other topic shows nothing.
void show_help_topic(yagi::Toolkit& tk, Help topic);

}  // namespace dorvek
