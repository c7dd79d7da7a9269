#pragma once
// The full-screen ARGELON: start-up, the menu bar and main loop, the command
// dispatcher with its screen refresh, the prompt box, the help key, the Quit
// question and the exit screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "argelon/ui/argelon_state.h"
#include "argelon/ui/menu_table.h"
#include "common/ui/field_input.h"
#include "platform/display/graph_display.h"
#include "platform/graphics/text_fonts.h"
#include "platform/system/run_time_error.h"
#include "platform/toolkit/toolkit.h"

namespace argelon {

class GraphView;

// Opens the display a graph screen is shown on.
using GraphDisplayFactory = std::function<std::unique_ptr<yagi::GraphDisplay>()>;

class ArgelonProgram {
  public:
    ArgelonProgram(yagi::Toolkit& tk, ArgelonState& state);

    // Start-up and the main loop until the user quits. Ctrl+C and the signals
    // leave through yagi::ProgramExit, which the caller turns into the exit screen.
    void run();

    void start_up();
    // Returns when the user has quit.
    void main_loop();
    // One menu choice: the command, then the screen refresh. A run-time error
    // abandons the command: the error trap names the fault on the bottom row
    // for two seconds and redraws the status line, and nothing else.
    void run_command(int menu, int item);
    // After every command: menu bar, file name, title and directory line, colours.
    void refresh_screen();
    void build_menu_bar();

    // The one-line question box: what the field input ended with.
    yagi::FieldResult prompt_box(std::string_view prompt, int width, std::string_view allowed,
                                 std::string_view default_text);
    // The design as loaded from a file at start-up ("argelon FILE.INP").
    void load_at_start(const std::string& path);

    // Commands.
    void load_design();
    void new_design();
    // The questions of a new design (element count, default diameter), then the table.
    void start_new_design();
    void save_design();
    void save_design_as();
    void change_directory();
    void frequency_sweep();
    void edit_dimensions();
    void change_number_of_elements();
    void print_results();
    void scale_design();
    // Maximize menu item 1..4: gain or F/B against an element's length or position.
    void maximize(int item);
    void save_results();
    void choose_display(int colour);
    void choose_units(int item);
    void show_help(Help topic);
    // The Graphics menu.
    void polar_plot();
    void linear_plot();
    void three_d_plot();
    void smith_chart(bool normalized);
    void graph_of_results();
    void display_antenna();
    // "Quit?" and the save question: true when the program is to end.
    bool quit_question();

    // How the sweep looks for Escape between steps (tests replace it).
    void set_escape_poll(std::function<bool()> poll) { escape_poll_ = std::move(poll); }
    // What the graph screens are shown on (tests hand in a display of their
    // own). By default the backend chosen at the first graph screen: sixel,
    // a window or braille (backend_for).
    void set_graph_display(GraphDisplayFactory factory) { graph_display_ = std::move(factory); }

    // Whether a graph screen can be opened: a design, a graphics mode and the
    // fonts of graph text (read at the first graph; a message tells the user
    // when they cannot be read).
    bool graphics_ready();
    // The pattern plots' pause before their graph screen: the screen black,
    // 0.75 seconds by the clock.
    void graph_pause();
    // A graph screen in the current graphics mode; P saves its picture as
    // "<DESIGN>-<plot>.PNG".
    std::unique_ptr<GraphView> open_graph(std::string_view plot);

    ArgelonState& state() { return st_; }
    yagi::Toolkit& toolkit() { return tk_; }
    MenuConditions menu_conditions() const;
    // The text colours of the current scheme (normal work area).
    void normal_colours();
    void draw_status_line();

  private:
    // The error trap's notice of an abandoned command.
    void report_fault(const yagi::RunTimeError& error);
    // The design just read: edit screen, help context 1, units labels.
    void after_load();
    // Header window and report; target "LPT1:" or a file name.
    void write_report(bool printer, const std::string& file_name);

    yagi::Toolkit& tk_;
    ArgelonState& st_;
    std::string directory_;
    std::function<bool()> escape_poll_;
    GraphDisplayFactory graph_display_;
    std::optional<yagi::DisplayBackend> backend_;
    std::unique_ptr<yagi::TextFonts> fonts_;
};

// Shows help topic 1..11 in its message window; any other topic shows nothing.
void show_help_topic(yagi::Toolkit& tk, Help topic);

}  // namespace argelon
