#include "platform/terminal/ncurses_terminal.h"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace yagi {

namespace {

// Signal handlers can only reach plain static data: the request to end the
// program and the terminal settings to put back after a crash. Only one
// NcursesTerminal exists at a time (the process has one terminal).
volatile std::sig_atomic_t g_exit_signal = 0;
volatile std::sig_atomic_t g_active = 0;
struct termios g_saved_termios;

constexpr int kExitSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Mouse reporting off, normal screen, default attributes, cursor shown.
constexpr char kResetSequence[] =
    "\033[?1000l\033[?1002l\033[?1006l\033[?1049l\033[0m\033[?25h\r\n";

void restore_tty_from_signal() {
    if (g_active == 0)
        return;
    g_active = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
    ssize_t ignored = write(STDOUT_FILENO, kResetSequence, sizeof kResetSequence - 1);
    (void)ignored;
}

extern "C" void on_exit_signal(int) {
    g_exit_signal = 1;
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

// PC colour order (blue, green, cyan, red, ...) to ANSI order (red, green, yellow, blue, ...).
int ansi_colour(int pc) {
    static constexpr int kMap[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    return kMap[pc & 7] + (pc & 8);
}

}  // namespace

NcursesTerminal::NcursesTerminal() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        throw std::runtime_error("the full-screen interface needs a terminal");
    }
    std::setlocale(LC_CTYPE, "");
    tcgetattr(STDIN_FILENO, &g_saved_termios);
    set_escdelay(kEscapeDelayMs);
    screen_handle_ = newterm(nullptr, stdout, stdin);
    if (screen_handle_ == nullptr) {
        throw std::runtime_error("cannot start the terminal (is TERM set?)");
    }
    g_active = 1;
    active_ = true;
    static bool registered = false;
    if (!registered) {
        std::atexit(restore_at_exit);
        registered = true;
    }
    install_handlers();
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    colors_ = ::has_colors();
    if (colors_) {
        start_color();
        colors16_ = COLORS >= 16 && COLOR_PAIRS >= 64;
    }
    mmask_t old_mask = 0;
    mouse_ = mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED |
                           BUTTON4_PRESSED | BUTTON5_PRESSED,
                       &old_mask) != 0;
    mouseinterval(0);
    screen_.clear();
    present();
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
    int fg = cell.fg & 15;
    int bg = cell.bg & 15;
    if (!colors16_) {
        if (fg >= 8)
            attr |= A_BOLD;
        fg &= 7;
        bg &= 7;
    }
    const int p = alloc_pair(ansi_colour(fg), ansi_colour(bg));
    pair = static_cast<short>(p < 0 ? 0 : p);
    return attr;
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
            const Cell& cell = screen_.at(r, c);
            short pair = 0;
            const int attr = attributes_for(cell, pair);
            wchar_t text[2] = {static_cast<wchar_t>(cell.ch < 32 ? U' ' : cell.ch), L'\0'};
            cchar_t cc;
            setcchar(&cc, text, static_cast<attr_t>(attr), pair, nullptr);
            mvwadd_wch(stdscr, r - 1, c - 1, &cc);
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
            return keys::kHome;
        case KEY_UP:
            return keys::kUp;
        case KEY_PPAGE:
            return keys::kPgUp;
        case KEY_LEFT:
            return keys::kLeft;
        case KEY_RIGHT:
            return keys::kRight;
        case KEY_END:
            return keys::kEnd;
        case KEY_DOWN:
            return keys::kDown;
        case KEY_NPAGE:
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
        // Alt+letter arrives as Escape followed at once by the letter.
        wtimeout(stdscr, kEscapeDelayMs);
        wint_t next = 0;
        const int r2 = wget_wch(stdscr, &next);
        if (r2 == OK && next < 128 && alt_scan_code(static_cast<char>(next)) != 0) {
            return alt_key(static_cast<char>(next));
        }
        if (r2 == OK) {
            unget_wch(static_cast<wchar_t>(next));
        } else if (r2 == KEY_CODE_YES) {
            ungetch(static_cast<int>(next));
        }
        return keys::kEscape;
    }
    if (ch == '\r' || ch == '\n')
        return keys::kEnter;
    if (ch == 127)
        return keys::kBackspace;
    return Key{static_cast<char32_t>(ch), 0};
}

InputEvent NcursesTerminal::wait_event() {
    for (;;) {
        if (g_exit_signal != 0) {
            g_exit_signal = 0;
            throw ProgramExit();
        }
        // Short slices so that a termination signal is seen promptly.
        if (std::optional<InputEvent> e = read_device(100))
            return *e;
    }
}

std::optional<InputEvent> NcursesTerminal::poll_event() {
    if (g_exit_signal != 0) {
        g_exit_signal = 0;
        throw ProgramExit();
    }
    return read_device(0);
}

}  // namespace yagi
