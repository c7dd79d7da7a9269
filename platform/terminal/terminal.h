#pragma once
// The terminal the programs draw on and read keys from: an 80x25 grid of cells
// (a Unicode code point with a PC text colour pair), keys as the PC keyboard
// delivers them, and mouse events. Backends: ncurses for real use, the in-memory
// VirtualTerminal for tests.
//
// Every key is read through Terminal::read_event, which handles the two traps:
// F1 runs the help handler and reading goes on; Ctrl+C throws ProgramExit.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/system/file_system.h"

namespace yagi {

class Clock;

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// PC text colours: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown,
// 7 grey, 8-15 their bright forms.
struct Cell {
    char32_t ch = U' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool operator==(const Cell&) const = default;
};

// The 80x25 grid, 1-based rows and columns as the programs address them.
class Screen {
  public:
    Cell& at(int row, int col);
    const Cell& at(int row, int col) const;
    static bool inside(int row, int col) {
        return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
    }
    // Row text (UTF-8), trailing blanks kept.
    std::string row_text(int row) const;
    // `length` cells of a row from `col` (UTF-8), clipped at the right edge.
    std::string text(int row, int col, int length) const;
    // Column (1-based) where `needle` first starts on the row, 0 when absent.
    int find(int row, std::string_view needle) const;
    // The whole grid, rows joined by '\n' with trailing blanks removed.
    std::string dump() const;
    void clear(std::uint8_t fg = 7, std::uint8_t bg = 0);
    // Writes UTF-8 text from (row, col) on one row, clipped at the screen edge.
    // Returns the number of characters in the text.
    int put(int row, int col, std::string_view text, std::uint8_t fg, std::uint8_t bg);
    void fill(int row1, int col1, int row2, int col2, char32_t ch, std::uint8_t fg,
              std::uint8_t bg);

  private:
    Cell cells_[kScreenRows][kScreenCols]{};
};

// UTF-8 <-> code points. Invalid bytes decode to U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);
std::string encode_utf8(char32_t ch);
// Number of characters (code points) of a UTF-8 text.
int text_length(std::string_view text);

// The Unicode character a PC character code (0-255) shows as.
char32_t pc_char(int code);
// The PC character as UTF-8 text, for building strings such as "DIR " + arrow.
std::string pc_text(int code);

// A key as the PC keyboard gives it: a character (ch != 0), or an extended key
// (ch == 0) with its scan code: F1-F10 59-68, F11 133, F12 134, Home 71, Up 72,
// PgUp 73, Left 75, Right 77, End 79, Down 80, PgDn 81, Ins 82, Del 83,
// Shift+Tab 15, and Alt+letter the letter's scan code (Alt+F is 33).
// Enter 13, Escape 27, Tab 9, Backspace 8, Ctrl+C 3, Ctrl+X 24.
struct Key {
    char32_t ch = 0;
    int scan = 0;
    bool operator==(const Key&) const = default;
    bool extended() const { return ch == 0; }
};

namespace scan {
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66,
              kF9 = 67, kF10 = 68, kF11 = 133, kF12 = 134;
constexpr int kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
              kPgDn = 81, kIns = 82, kDel = 83, kShiftTab = 15;
}  // namespace scan

namespace keys {
constexpr Key kEnter{13, 0}, kEscape{27, 0}, kTab{9, 0}, kBackspace{8, 0}, kSpace{U' ', 0},
    kCtrlC{3, 0}, kCtrlX{24, 0};
constexpr Key kUp{0, scan::kUp}, kDown{0, scan::kDown}, kLeft{0, scan::kLeft},
    kRight{0, scan::kRight}, kHome{0, scan::kHome}, kEnd{0, scan::kEnd}, kPgUp{0, scan::kPgUp},
    kPgDn{0, scan::kPgDn}, kIns{0, scan::kIns}, kDel{0, scan::kDel}, kShiftTab{0, scan::kShiftTab},
    kF12{0, scan::kF12};
constexpr Key function_key(int n) {
    return Key{0, n <= 10 ? 58 + n : 122 + n};
}
// A key no keyboard produces: items bound to it have no shortcut.
constexpr Key kNone{255, 0};
}  // namespace keys

// Scan code of Alt+letter (A-Z), 0 for anything else.
int alt_scan_code(char letter);
// The letter of an Alt scan code, 0 when the code is not one.
char alt_key_char(int scan_code);
inline Key alt_key(char letter) {
    return Key{0, alt_scan_code(letter)};
}
inline bool is_alt_key(const Key& k) {
    return k.extended() && alt_key_char(k.scan) != 0;
}

// Mouse state after an event: pointer cell (1-based) and buttons held.
struct MouseEvent {
    int row = 0;
    int col = 0;
    bool left = false;
    bool right = false;
    bool operator==(const MouseEvent&) const = default;
};

struct ResizeEvent {
    bool operator==(const ResizeEvent&) const = default;
};

using InputEvent = std::variant<Key, MouseEvent, ResizeEvent>;

// The two signals that leave a program's loops. Neither is a std::exception, so
// a handler of faults (catch std::exception) never swallows them by accident.
//
// Thrown by a VirtualTerminal whose scripted input has run out: it ends a test
// at a known point.
struct InputExhausted {};

// Thrown by the key reader on Ctrl+C, or when SIGINT, SIGTERM or SIGHUP
// arrived: it unwinds to main, which shows the exit screen and ends.
struct ProgramExit {};

class Terminal {
  public:
    virtual ~Terminal() = default;

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // Shows the grid as it now stands.
    virtual void present() = 0;
    // The next input event from the device, waiting for one.
    virtual InputEvent wait_event() = 0;
    // The next input event from the device if one is waiting.
    virtual std::optional<InputEvent> poll_event() = 0;
    // The clock for waits and dates.
    virtual Clock& clock() = 0;
    // The file operations saves go through (a test's terminal may make them fail).
    virtual FileSystem& file_system() { return real_file_system(); }

    // The key reader every routine uses: shows the grid, takes a pushed-back
    // event or the next one from the device, and applies the traps (F1 runs the
    // help handler while the help trap is on, then reading goes on; Ctrl+C
    // throws ProgramExit). Mouse events also update mouse_state(). While the
    // device does not show the grid, keys and clicks other than Ctrl+C are
    // dropped: they would act on a screen nobody sees.
    InputEvent read_event();
    // The same without waiting: nothing when no event is there.
    std::optional<InputEvent> read_event_nowait();
    // Reads events until a key arrives (mouse and resize events are dropped).
    Key read_key();
    // Puts an event back; the next read returns it first (without traps).
    void push_back(const InputEvent& event) { pushed_.push_back(event); }

    void set_help_handler(std::function<void()> handler) { help_handler_ = std::move(handler); }
    void set_help_trap(bool on) { help_trap_ = on; }
    bool help_trap() const { return help_trap_; }

    virtual void set_cursor(int row, int col) {
        cursor_row_ = row;
        cursor_col_ = col;
    }
    virtual void show_cursor(bool visible) { cursor_visible_ = visible; }
    int cursor_row() const { return cursor_row_; }
    int cursor_col() const { return cursor_col_; }
    bool cursor_visible() const { return cursor_visible_; }

    // Last known mouse state; a terminal without a mouse reports nothing held.
    MouseEvent mouse_state() const { return mouse_; }
    virtual bool has_mouse() const { return false; }
    // Whether the device shows the grid now: a real terminal made smaller than
    // 80x25 shows a notice instead.
    virtual bool grid_visible() const { return true; }
    // Whether the terminal shows colours (a colour display) or not (monochrome).
    virtual bool has_colors() const { return true; }
    virtual void beep() {}

    // Bytes for the device itself, behind the grid's back (a sixel picture).
    // The next present() draws the whole grid again over them.
    virtual void write_raw(std::string_view bytes) { (void)bytes; }
    // Whether the device shows sixel pictures: it is asked once and says so.
    virtual bool supports_sixel() { return false; }

  protected:
    Screen screen_;
    MouseEvent mouse_;
    int cursor_row_ = 1;
    int cursor_col_ = 1;
    bool cursor_visible_ = false;

  private:
    // Applies the traps; false when the event was consumed by the help trap.
    bool pass_traps(const InputEvent& event);

    std::deque<InputEvent> pushed_;
    std::function<void()> help_handler_;
    bool help_trap_ = true;
    bool in_help_ = false;
};

}  // namespace yagi
