#pragma once
// The full-screen SKELDO: start-up, the menu bar and main loop, the command
// dispatcher with its redraw, the value prompt, the bottom-line pause, the
// error trap's data-error message, the help key, the Quit question and the
// exit screen.
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/run_time_error.h"
#include "platform/toolkit/toolkit.h"
#include "skeldo/ui/menu_table.h"
#include "skeldo/ui/skeldo_state.h"

namespace skeldo {

// What a value prompt ended with.
struct PromptAnswer {
    enum class Kind {
        Typed,      // a value was typed: `text`
        Unchanged,  // Enter on the shown default (or on an empty field)
        Escape,
    };
    Kind kind = Kind::Escape;
    std::string text;

    bool escaped() const { return kind == Kind::Escape; }
    bool unchanged() const { return kind == Kind::Unchanged; }
    // The typed value; Enter alone reads as 0.
    double value() const;
};

// How a save ended.
enum class SaveOutcome { Saved, Refused, Failed, Cancelled };

class SkeldoProgram {
  public:
    SkeldoProgram(yagi::Toolkit& tk, SkeldoState& state);

    void start_up();
    // Returns when the user has quit. Ctrl+C and the signals leave through
    // yagi::ProgramExit, which the caller turns into the exit screen.
    void main_loop();
    // One menu choice: the command, then the redraw. A run-time error abandons
    // the command (the main loop's error trap).
    void run_command(int menu, int item);
    // Menu bar, cleared work area, file name, status line.
    void redraw();
    void build_menu_bar();
    MenuConditions menu_conditions() const;

    // The one-line question box of the conversions.
    PromptAnswer value_prompt(std::string_view prompt, std::string_view default_text, int width);
    // " > > > Hit any key to continue < < < " on the bottom line until a key or
    // a click, then the status line again.
    void wait_key();
    void draw_status_line();
    void set_colours(Colours c);
    void normal_colours() { set_colours(st_.normal()); }
    void print_at(int row, int col, std::string_view text, Colours c);
    // Text centred on a row (column 40 - length / 2).
    void print_centred(int row, std::string_view text, Colours c);
    void clear_rows(int first, int last);
    // A message on a row for two seconds (with a beep when asked), then the
    // row cleared.
    void flash_message(int row, int col, std::string_view text, Colours c, bool beep = true);
    // The error trap: the data-error message for a division by zero, the
    // fault named for any other run-time error.
    void report_run_time_error(const yagi::RunTimeError& e);

    // The design named on the command line ("skeldo FILE.INP", "skeldo FILE.YAG").
    void load_at_start(const std::string& path);

    // Commands.
    void load_design_file(FileType type);
    void save();
    void save_as_argelon();
    void save_as_yo();
    void change_directory();
    void new_command();
    void taper_to_cylindrical();
    void cylindrical_to_taper();
    void print_results();
    void save_results();
    void choose_algorithm(Algorithm a);
    void choose_units(char code);
    void choose_mounting(int item);
    void show_help(Help topic);
    // "Quit?" and the save question: true when the program is to end.
    bool quit_question();

    // How the tip search looks for Escape between evaluations (tests replace
    // it): true when Escape was pressed.
    void set_escape_poll(std::function<bool()> poll) { escape_poll_ = std::move(poll); }
    // The poll in force: the test's, or a look at the terminal.
    std::function<bool()> escape_poll();

    SkeldoState& state() { return st_; }
    yagi::Toolkit& toolkit() { return tk_; }

  private:
    // A design read from a file becomes the program's.
    void adopt(SkeldoDesign&& design, FileType type, const std::string& name);
    // Reads the chosen file; false after a message (the list is offered again
    // for a loading error, `give_up` set for too many elements).
    bool read_chosen(FileType type, const std::string& path, const std::string& name,
                     bool& give_up);
    // The file-name dialog of Save as ARGELON and Save as YO.
    void file_name_dialog(FileType type);
    // The title dialog of a YO file: false when it was cancelled.
    bool title_dialog(std::string& title);
    // Writes the design as `name` of `type` after the overwrite question (and,
    // for a YO file, the title dialog); then the design has that name and type.
    SaveOutcome write_design(const std::string& name, FileType type);
    SaveOutcome write_yo(const std::string& path, const std::string& name);
    // The error alert of a failed save.
    SaveOutcome save_failed(int number);
    // The Results report to the printer or a file; false when nothing was written.
    bool write_results(bool printer, const std::string& file_name);

    yagi::Toolkit& tk_;
    SkeldoState& st_;
    std::function<bool()> escape_poll_;
};

// Shows help topic 1..7 (the mounting topic with its two pages); any other
// topic shows nothing.
void show_help_topic(yagi::Toolkit& tk, Help topic);

}  // namespace skeldo
