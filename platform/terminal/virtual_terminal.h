#pragma once
// The in-memory terminal for tests: scripted keys and mouse events in, the grid,
// cursor and beeps out, and a ManualClock that waits advance at once.
//
//   VirtualTerminal vt;
//   vt.script("145{Enter}");
//   bool finished = run_headless([&] { result = routine(vt); });
//   EXPECT_EQ(vt.screen().text(12, 30, 3), "145");
//
// A routine stopped by the end of its script unwinds (its windows close), so
// the screen it showed while waiting for more input is kept: exhausted_screen().
//
// Script syntax: plain characters are typed as they are (UTF-8); names in braces
// are keys: {Enter} {Esc} {Tab} {BTab} {BS} {Space} {Up} {Down} {Left} {Right}
// {Home} {End} {PgUp} {PgDn} {Ins} {Del} {F1}..{F12} {Alt+F} {Ctrl+C} {Ctrl+X},
// and mouse clicks {Click r,c} (left) and {RClick r,c} (right), each a press and
// a release at the cell. "{{" types a "{".
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/clock.h"
#include "platform/terminal/terminal.h"

namespace yagi {

class VirtualTerminal : public Terminal {
  public:
    // Empty polls before a waiting loop is taken as stuck: the script has run out.
    static constexpr int kMaxEmptyPolls = 100000;
    // Clock time an empty poll lets pass.
    static constexpr double kPollSeconds = 0.01;

    VirtualTerminal() { screen_.clear(); }

    void present() override { ++presents_; }
    InputEvent wait_event() override;
    std::optional<InputEvent> poll_event() override;
    Clock& clock() override { return clock_; }
    bool has_mouse() const override { return mouse_present_; }
    bool has_colors() const override { return colors_; }
    void beep() override { ++beeps_; }
    void write_raw(std::string_view bytes) override { raw_output_ += bytes; }
    bool supports_sixel() override { return sixel_; }

    ManualClock& manual_clock() { return clock_; }
    void set_has_mouse(bool present) { mouse_present_ = present; }
    void set_has_colors(bool colors) { colors_ = colors; }
    bool grid_visible() const override { return grid_visible_; }
    // As a real terminal made too small for the grid.
    void set_grid_visible(bool visible) { grid_visible_ = visible; }
    void set_supports_sixel(bool sixel) { sixel_ = sixel; }
    // Every byte written past the grid, in order.
    const std::string& raw_output() const { return raw_output_; }

    VirtualTerminal& key(Key k);
    VirtualTerminal& type(std::string_view utf8_text);
    VirtualTerminal& mouse(MouseEvent event);
    VirtualTerminal& click(int row, int col);
    VirtualTerminal& right_click(int row, int col);
    // Appends the events of a script (syntax above). Throws std::invalid_argument
    // for an unknown key name.
    VirtualTerminal& script(std::string_view text);

    std::size_t pending() const { return queue_.size(); }
    // The grid and cursor as they were when the script ran out.
    const Screen& exhausted_screen() const { return exhausted_screen_; }
    int exhausted_cursor_row() const { return exhausted_row_; }
    int exhausted_cursor_col() const { return exhausted_col_; }
    int beep_count() const { return beeps_; }
    int present_count() const { return presents_; }

  private:
    [[noreturn]] void run_dry();

    std::deque<InputEvent> queue_;
    Screen exhausted_screen_;
    int exhausted_row_ = 0;
    int exhausted_col_ = 0;
    ManualClock clock_;
    int beeps_ = 0;
    int presents_ = 0;
    int empty_polls_ = 0;
    bool mouse_present_ = true;
    bool colors_ = true;
    bool sixel_ = false;
    bool grid_visible_ = true;
    std::string raw_output_;
};

// The key a script name stands for ("Enter", "F5", "Alt+F"); throws
// std::invalid_argument for an unknown name.
Key key_from_name(std::string_view name);

// Runs a routine against the terminal's script: true when it returned, false
// when the script ran out first (InputExhausted).
bool run_headless(const std::function<void()>& routine);

}  // namespace yagi
