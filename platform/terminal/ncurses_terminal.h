#pragma once
// The real terminal through ncursesw: raw keys, xterm mouse, 16 colours (bold
// for bright foregrounds on 8-colour terminals), the 80x25 grid at the top left.
// The terminal is restored on every way out: the destructor, exit(), the
// signals SIGINT, SIGTERM and SIGHUP (which make the key reader throw
// ProgramExit so the program ends through its exit screen, with the exit
// status 128 + the signal number), SIGQUIT and crashes.
#include <deque>
#include <optional>

#include "platform/system/clock.h"
#include "platform/terminal/palette.h"
#include "platform/terminal/terminal.h"

struct screen;

namespace yagi {

class NcursesTerminal : public Terminal {
  public:
    // Delay after a lone Escape before it counts as the Escape key rather than
    // the start of Alt+letter.
    static constexpr int kEscapeDelayMs = 40;

    // Throws std::runtime_error, saying why, when standard input or output is not
    // a terminal, or the terminal cannot address the cursor.
    NcursesTerminal();
    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;

    void present() override;
    InputEvent wait_event() override;
    std::optional<InputEvent> poll_event() override;
    Clock& clock() override { return clock_; }
    bool has_mouse() const override { return mouse_; }
    bool has_colors() const override { return colors_; }
    bool grid_visible() const override { return !too_small_; }
    void beep() override;
    void write_raw(std::string_view bytes) override;
    bool supports_sixel() override;

    // Leaves curses mode and gives the terminal back as it was; the destructor
    // does this too.
    void restore();

    // The exit status of a program run on this terminal: 128 + the number of
    // the signal that ended it, else `status`.
    int exit_status(int status) const;

  private:
    void set_up_modes();
    // Throws ProgramExit once a signal has asked the program to end.
    void end_on_signal();
    std::optional<InputEvent> read_device(int timeout_ms);
    std::optional<char32_t> next_within_delay();
    void draw_cell(int row, int col, const Cell& cell);
    std::optional<InputEvent> translate_key(int code);
    std::optional<InputEvent> translate_mouse();
    int attributes_for(const Cell& cell, short& pair) const;

    SystemClock clock_;
    ::screen* screen_handle_ = nullptr;
    std::deque<InputEvent> pending_;
    bool active_ = false;
    bool colors_ = false;
    ColourDepth depth_ = ColourDepth::kEight;
    bool line_drawing_ = false;
    int ending_signal_ = 0;
    bool mouse_ = false;
    bool too_small_ = false;
    bool left_ = false;
    bool right_ = false;
    std::optional<bool> sixel_;  // asked once, at the first graph
};

}  // namespace yagi
