#include "platform/terminal/ncurses_terminal.h"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>

#include "platform/terminal/escape_sequence.h"
#include "platform/terminal/narrow_glyph.h"
#include "platform/terminal/palette.h"

namespace yagi {

namespace {

// Signal handlers can only reach plain static data: the signal that asks the
// program to end and the terminal settings to put back after a crash. Only one
// NcursesTerminal exists at a time (the process has one terminal).
volatile std::sig_atomic_t g_exit_signal = 0;
volatile std::sig_atomic_t g_active = 0;
struct termios g_saved_termios;

// Signals that end the program through its exit screen at the next key read.
constexpr int kExitSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Signals that end it at once: the terminal is put back, then the signal takes
// its default course (SIGQUIT asks for exactly that).
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

// Mouse reporting off, normal cursor and keypad keys, normal screen, default
// attributes, cursor shown.
constexpr char kResetSequence[] =
    "\033[?1000l\033[?1002l\033[?1006l\033[?1l\033>\033[?1049l\033[0m\033[?25h\r\n";

void restore_tty_from_signal() {
    if (g_active == 0)
        return;
    g_active = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
    ssize_t ignored = write(STDOUT_FILENO, kResetSequence, sizeof kResetSequence - 1);
    (void)ignored;
}

extern "C" void on_exit_signal(int sig) {
    g_exit_signal = sig;
}

extern "C" void on_crash_signal(int sig) {
    restore_tty_from_signal();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

extern "C" void restore_at_exit() {
    if (g_active != 0) {
        endwin();
        g_active = 0;
    }
}

void install_handlers() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_exit_signal;  // no SA_RESTART: the key wait wakes up
    for (int sig : kExitSignals)
        sigaction(sig, &sa, nullptr);
    sa.sa_handler = on_crash_signal;
    for (int sig : kCrashSignals)
        sigaction(sig, &sa, nullptr);
}

void remove_handlers() {
    for (int sig : kExitSignals)
        std::signal(sig, SIG_DFL);
    for (int sig : kCrashSignals)
        std::signal(sig, SIG_DFL);
}

// Whether the terminal description has a capability string.
bool has_capability(const char* name) {
    const char* value = tigetstr(name);
    return value != nullptr && value != reinterpret_cast<char*>(-1);
}

// Whether the locale can write a character (a C locale writes ASCII only).
bool locale_can_write(char32_t ch) {
    if (ch < 128)
        return true;
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state) != static_cast<std::size_t>(-1);
}

}  // namespace

NcursesTerminal::NcursesTerminal() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        throw std::runtime_error("the full-screen interface needs a terminal for input and output");
    }
    std::setlocale(LC_CTYPE, "");
    tcgetattr(STDIN_FILENO, &g_saved_termios);
    set_escdelay(kEscapeDelayMs);
    const char* term = std::getenv("TERM");
    const std::string term_name = term == nullptr ? "" : term;
    if (term_name.empty())
        throw std::runtime_error("the full-screen interface needs TERM to name the terminal");
    screen_handle_ = newterm(nullptr, stdout, stdin);
    if (screen_handle_ == nullptr)
        throw std::runtime_error(
            "the full-screen interface needs a terminal with cursor addressing; TERM=" + term_name +
            " is unknown or has none");
    if (!has_capability("cup")) {
        endwin();
        delscreen(screen_handle_);
        screen_handle_ = nullptr;
        throw std::runtime_error(
            "the full-screen interface needs a terminal with cursor addressing; TERM=" + term_name +
            " has none");
    }
    g_active = 1;
    active_ = true;
    static bool registered = false;
    if (!registered) {
        std::atexit(restore_at_exit);
        registered = true;
    }
    install_handlers();
    set_up_modes();
    screen_.clear();
    present();
}

void NcursesTerminal::set_up_modes() {
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    line_drawing_ = has_capability("acsc");
    colors_ = ::has_colors();
    if (colors_) {
        start_color();
        depth_ = COLOR_PAIRS >= 64 ? colour_depth(COLORS) : ColourDepth::kEight;
    }
    mmask_t old_mask = 0;
    mouse_ = mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED |
                           BUTTON4_PRESSED | BUTTON5_PRESSED,
                       &old_mask) != 0;
    mouseinterval(0);
}

NcursesTerminal::~NcursesTerminal() {
    restore();
}

void NcursesTerminal::restore() {
    if (!active_)
        return;
    active_ = false;
    mousemask(0, nullptr);
    curs_set(1);
    endwin();
    delscreen(screen_handle_);
    screen_handle_ = nullptr;
    g_active = 0;
    remove_handlers();
    g_exit_signal = 0;
}

void NcursesTerminal::beep() {
    if (active_)
        ::beep();
}

namespace {

void write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The terminal's answer to "which device are you" (ESC [ c): ESC [ ? 62 ; 4 ; ... c,
// where attribute 4 means sixel graphics. Waits at most a fraction of a second.
bool answers_sixel() {
    write_all("\033[c");
    std::string reply;
    for (;;) {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (::poll(&in, 1, 300) <= 0)
            break;
        char c = 0;
        if (::read(STDIN_FILENO, &c, 1) != 1)
            break;
        reply += c;
        if (c == 'c' || reply.size() > 64)
            break;
    }
    const std::size_t start = reply.find("[?");
    if (start == std::string::npos)
        return false;
    std::string params = reply.substr(start + 2);
    if (!params.empty() && params.back() == 'c')
        params.pop_back();
    std::size_t from = 0;
    while (from <= params.size()) {
        const std::size_t semi = params.find(';', from);
        const std::string p = params.substr(from, semi - from);
        if (p == "4")
            return true;
        if (semi == std::string::npos)
            break;
        from = semi + 1;
    }
    return false;
}

}  // namespace

void NcursesTerminal::write_raw(std::string_view bytes) {
    if (!active_)
        return;
    fflush(stdout);
    write_all(bytes);
    clearok(curscr, TRUE);
}

bool NcursesTerminal::supports_sixel() {
    if (!sixel_) {
        sixel_ = active_ && answers_sixel();
    }
    return *sixel_;
}

int NcursesTerminal::attributes_for(const Cell& cell, short& pair) const {
    int attr = A_NORMAL;
    pair = 0;
    if (!colors_) {
        const bool light_back = cell.bg == 7 || cell.bg >= 8;
        if (light_back)
            attr |= A_REVERSE;
        if (cell.fg >= 8 && !light_back)
            attr |= A_BOLD;
        return attr;
    }
    const int fg = cell.fg & 15;
    const int bg = cell.bg & 15;
    if (depth_ == ColourDepth::kEight && fg >= 8)
        attr |= A_BOLD;
    const int p = alloc_pair(terminal_colour(fg, depth_), terminal_colour(bg, depth_));
    pair = static_cast<short>(p < 0 ? 0 : p);
    return attr;
}

void NcursesTerminal::draw_cell(int row, int col, const Cell& cell) {
    short pair = 0;
    attr_t attr = static_cast<attr_t>(attributes_for(cell, pair));
    const char32_t ch = cell.ch < 32 ? U' ' : cell.ch;
    const Glyph glyph = choose_glyph(ch, locale_can_write(ch), line_drawing_);
    wchar_t text[CCHARW_MAX + 1] = {static_cast<wchar_t>(ch), L'\0'};
    if (const auto* plain = std::get_if<PlainGlyph>(&glyph)) {
        text[0] = static_cast<wchar_t>(static_cast<unsigned char>(plain->ch));
    } else if (const auto* line = std::get_if<LineDrawingGlyph>(&glyph)) {
        // The terminal's line-drawing character, as ncurses sets it up for
        // the locale: a character with the alternate-set attribute.
        attr_t line_attr = 0;
        short ignored = 0;
        getcchar(NCURSES_WACS(line->letter), text, &line_attr, &ignored, nullptr);
        attr |= line_attr & A_ALTCHARSET;
    }
    cchar_t cc;
    setcchar(&cc, text, attr, pair, nullptr);
    mvwadd_wch(stdscr, row - 1, col - 1, &cc);
}

void NcursesTerminal::present() {
    if (!active_)
        return;
    if (LINES < kScreenRows || COLS < kScreenCols) {
        werase(stdscr);
        mvwaddstr(stdscr, 0, 0, "This program needs a terminal of 80 x 25 characters.");
        const std::string size = "This one is " + std::to_string(COLS) + " x " +
                                 std::to_string(LINES) + ": please make it larger.";
        mvwaddstr(stdscr, 1, 0, size.c_str());
        curs_set(0);
        wrefresh(stdscr);
        too_small_ = true;
        return;
    }
    if (too_small_) {
        werase(stdscr);
        too_small_ = false;
    }
    for (int r = 1; r <= kScreenRows; ++r) {
        for (int c = 1; c <= kScreenCols; ++c) {
            draw_cell(r, c, screen_.at(r, c));
        }
    }
    const int row = cursor_row_ < 1 ? 1 : (cursor_row_ > kScreenRows ? kScreenRows : cursor_row_);
    const int col = cursor_col_ < 1 ? 1 : (cursor_col_ > kScreenCols ? kScreenCols : cursor_col_);
    curs_set(cursor_visible_ ? 1 : 0);
    wmove(stdscr, row - 1, col - 1);
    wrefresh(stdscr);
}

std::optional<InputEvent> NcursesTerminal::translate_mouse() {
    MEVENT ev;
    if (getmouse(&ev) != OK)
        return std::nullopt;
    if (ev.bstate & BUTTON4_PRESSED)
        return Key{0, scan::kUp};
    if (ev.bstate & BUTTON5_PRESSED)
        return Key{0, scan::kDown};
    if (ev.bstate & BUTTON1_PRESSED)
        left_ = true;
    if (ev.bstate & BUTTON1_RELEASED)
        left_ = false;
    if (ev.bstate & BUTTON3_PRESSED)
        right_ = true;
    if (ev.bstate & BUTTON3_RELEASED)
        right_ = false;
    return MouseEvent{ev.y + 1, ev.x + 1, left_, right_};
}

std::optional<InputEvent> NcursesTerminal::translate_key(int code) {
    if (code >= KEY_F(1) && code <= KEY_F(12))
        return keys::function_key(code - KEY_F(0));
    switch (code) {
        case KEY_HOME:
        case KEY_FIND:  // what VT220 descriptions call ESC [ 1 ~, the Home key elsewhere
        case KEY_A1:
            return keys::kHome;
        case KEY_UP:
            return keys::kUp;
        case KEY_PPAGE:
        case KEY_A3:
            return keys::kPgUp;
        case KEY_LEFT:
            return keys::kLeft;
        case KEY_RIGHT:
            return keys::kRight;
        case KEY_END:
        case KEY_SELECT:  // ESC [ 4 ~, the End key
        case KEY_C1:
            return keys::kEnd;
        case KEY_DOWN:
            return keys::kDown;
        case KEY_NPAGE:
        case KEY_C3:
            return keys::kPgDn;
        case KEY_IC:
            return keys::kIns;
        case KEY_DC:
            return keys::kDel;
        case KEY_BTAB:
            return keys::kShiftTab;
        case KEY_BACKSPACE:
            return keys::kBackspace;
        case KEY_ENTER:
            return keys::kEnter;
        case KEY_MOUSE:
            return translate_mouse();
        case KEY_RESIZE:
            werase(stdscr);
            present();
            return ResizeEvent{};
        default:
            return std::nullopt;
    }
}

std::optional<char32_t> NcursesTerminal::next_within_delay() {
    wtimeout(stdscr, kEscapeDelayMs);
    wint_t next = 0;
    const int r = wget_wch(stdscr, &next);
    if (r == OK)
        return static_cast<char32_t>(next);
    // A key ncurses has decoded itself is no part of the sequence: it is read
    // again as a key of its own.
    if (r == KEY_CODE_YES)
        ungetch(static_cast<int>(next));
    return std::nullopt;
}

std::optional<InputEvent> NcursesTerminal::read_device(int timeout_ms) {
    if (!pending_.empty()) {
        InputEvent e = pending_.front();
        pending_.pop_front();
        return e;
    }
    wtimeout(stdscr, timeout_ms);
    wint_t ch = 0;
    const int r = wget_wch(stdscr, &ch);
    if (r == ERR)
        return std::nullopt;
    if (r == KEY_CODE_YES)
        return translate_key(static_cast<int>(ch));
    if (ch == 27) {
        const EscapeDecoding d = decode_escape([this] { return next_within_delay(); });
        if (d.unread)
            unget_wch(static_cast<wchar_t>(*d.unread));
        if (d.key)
            return *d.key;
        return std::nullopt;  // a sequence of no key the programs know
    }
    if (ch == '\r' || ch == '\n')
        return keys::kEnter;
    if (ch == 127)
        return keys::kBackspace;
    return Key{static_cast<char32_t>(ch), 0};
}

void NcursesTerminal::end_on_signal() {
    if (ending_signal_ == 0 && g_exit_signal != 0) {
        ending_signal_ = g_exit_signal;
        g_exit_signal = 0;
    }
    // Once a signal has asked the program to end, every read ends it.
    if (ending_signal_ != 0)
        throw ProgramExit();
}

int NcursesTerminal::exit_status(int status) const {
    return ending_signal_ != 0 ? 128 + ending_signal_ : status;
}

InputEvent NcursesTerminal::wait_event() {
    for (;;) {
        end_on_signal();
        // Short slices so that a termination signal is seen promptly.
        if (std::optional<InputEvent> e = read_device(100))
            return *e;
    }
}

std::optional<InputEvent> NcursesTerminal::poll_event() {
    end_on_signal();
    return read_device(0);
}

}  // namespace yagi
