// Windows: frame, title, shadow, the screen under them, printing inside them.
#include <algorithm>
#include <stdexcept>

#include "platform/toolkit/toolkit.h"

namespace yagi {

namespace {

struct FrameChars {
    // The field names give each code's place in the frame; the codes go through pc_char.
    int top_left, top_right, bottom_left, bottom_right, horizontal, vertical, tee_left, tee_right;
};
constexpr FrameChars kSingle{218, 191, 192, 217, 196, 179, 195, 180};
constexpr FrameChars kDouble{201, 187, 200, 188, 205, 186, 199, 182};

const FrameChars& frame_chars(Border border) {
    // Border::None maps to the single set; callers that draw no frame test None themselves.
    return border == Border::Double ? kDouble : kSingle;
}

std::uint8_t colour(int c) {
    return static_cast<std::uint8_t>(c & 15);
}

// Cut a text into lines no wider than `width`, at blanks where possible.
std::vector<std::u32string> word_wrap(const std::u32string& text, int width) {
    std::vector<std::u32string> lines;
    std::u32string rest = text;
    const auto w = static_cast<std::size_t>(std::max(width, 1));
    // A line is cut at the last blank at or before position w, and that blank is dropped. For
    // example, "aaa bbb ccc" at width 5 gives "aaa", "bbb", "ccc". With no blank, or only one at
    // position 0, the text is cut hard at w. The last piece is always pushed, so even empty text
    // gives one line, and the width is at least 1.
    while (rest.size() > w) {
        std::size_t cut = rest.rfind(U' ', w);
        if (cut == std::u32string::npos || cut == 0) {
            lines.push_back(rest.substr(0, w));
            rest.erase(0, w);
        } else {
            lines.push_back(rest.substr(0, cut));
            rest.erase(0, cut + 1);
        }
    }
    lines.push_back(rest);
    return lines;
}

}  // namespace

// Only a reference is kept: the Terminal must outlive the Toolkit.
Toolkit::Toolkit(Terminal& terminal) : term_(terminal) {}

void Toolkit::locate(int row, int col) {
    term_.set_cursor(row, col);
}

void Toolkit::color(int fore, int back) {
    fore_ = fore & 15;
    back_ = back & 15;
}

void Toolkit::print(std::string_view text) {
    const int row = term_.cursor_row();
    const int col = term_.cursor_col();
    // put returns how many cells it wrote; the cursor moves past them, capped at the last column,
    // and never wraps to the next row.
    const int n = screen().put(row, col, text, colour(fore_), colour(back_));
    term_.set_cursor(row, std::min(col + n, kScreenCols));
}

void Toolkit::print_at(int row, int col, std::string_view text) {
    locate(row, col);
    print(text);
}

void Toolkit::cls() {
    screen().clear(colour(fore_), colour(back_));
    locate(1, 1);
}

void Toolkit::window_init() {
    // Windows are forgotten without close_window, so the screen under them is not given back.
    windows_.clear();
    event_ = DialogEvent{};
}

Toolkit::Window* Toolkit::top_window() {
    return windows_.empty() ? nullptr : &windows_.back();
}
const Toolkit::Window* Toolkit::top_window() const {
    return windows_.empty() ? nullptr : &windows_.back();
}

Toolkit::Window* Toolkit::find_window(int handle) {
    for (Window& w : windows_) {
        if (w.handle == handle)
            return &w;
    }
    return nullptr;
}

const Toolkit::Window* Toolkit::find_window(int handle) const {
    for (const Window& w : windows_) {
        if (w.handle == handle)
            return &w;
    }
    return nullptr;
}

int Toolkit::current_window() const {
    const Window* w = top_window();
    return w == nullptr ? 0 : w->handle;
}

bool Toolkit::window_is_open(int handle) const {
    return find_window(handle) != nullptr;
}

Toolkit::Rect Toolkit::interior() const {
    const Window* w = top_window();
    if (w == nullptr)
        return Rect{1, 1, kScreenRows, kScreenCols};
    return Rect{w->row1, w->col1, w->row2, w->col2};
}

bool Toolkit::window_open(int handle, int row1, int col1, int row2, int col2,
                          std::string_view title, const WindowStyle& style) {
    // A bad handle throws, while bad coordinates only return false. row1 > 2 keeps the top frame
    // off the menu bar, and row2 < kScreenRows and col2 < kScreenCols keep the bottom and right
    // frame on screen. Closing the handle first means window_open leaves at most one window per
    // handle.
    if (handle < 1 || handle > kMaxWindows)
        throw std::out_of_range("window handle not 1-10");
    if (!(row1 > 2 && col1 > 1 && row2 < kScreenRows && col2 < kScreenCols && row1 <= row2 &&
          col1 <= col2)) {
        return false;
    }
    window_close(handle);
    return open_window(handle, Rect{row1, col1, row2, col2}, style, title) != nullptr;
}

Toolkit::Window* Toolkit::open_window(int handle, Rect in, const WindowStyle& style,
                                      std::string_view title) {
    // Steps run in this order: save the screen, shade, frame, interior, title. Saving first is
    // what lets close_window give back what was there before. The window goes to the back of the
    // list and becomes the top one; the returned pointer stays valid until the list element is
    // erased.
    Window w;
    w.open = true;
    w.handle = handle;
    w.row1 = in.row1;
    w.col1 = in.col1;
    w.row2 = in.row2;
    w.col2 = in.col2;
    w.text_fore = style.text_fore & 15;
    w.text_back = style.text_back & 15;
    w.frame_fore = style.frame_fore & 15;
    w.frame_back = style.frame_back & 15;
    w.highlight = style.highlight & 15;
    w.border = style.border;
    // Cursor position and visibility at open time come back on close.
    w.cursor_row = term_.cursor_row();
    w.cursor_col = term_.cursor_col();
    w.cursor_visible = term_.cursor_visible();

    // Frame one cell around the interior; the shadow two columns to the right
    // and one row below.
    const int fr1 = in.row1 - 1, fc1 = in.col1 - 1, fr2 = in.row2 + 1, fc2 = in.col2 + 1;
    // The saved rectangle spans the frame plus one row below and two columns to the right for the
    // shadow, clipped to the screen. Cells are stored row by row, the order close_window reads
    // them back.
    w.save_row1 = std::max(fr1, 1);
    w.save_col1 = std::max(fc1, 1);
    w.save_row2 = std::min(fr2 + 1, kScreenRows);
    w.save_col2 = std::min(fc2 + 2, kScreenCols);
    Screen& s = screen();
    for (int r = w.save_row1; r <= w.save_row2; ++r) {
        for (int c = w.save_col1; c <= w.save_col2; ++c)
            w.saved.push_back(s.at(r, c));
    }

    // Shadow: the cells keep their characters and turn dark grey on black.
    const auto shade = [&](int r, int c) {
        if (Screen::inside(r, c)) {
            Cell& cell = s.at(r, c);
            cell.fg = 8;
            cell.bg = 0;
        }
    };
    // Interior rows 5..7 and columns 10..20 give frame rows 4..8 and columns 9..21. The shaded
    // cells are then columns 22..23 on rows 5..9, and row 9 on columns 11..21.
    for (int r = fr1 + 1; r <= fr2 + 1; ++r) {
        shade(r, fc2 + 1);
        shade(r, fc2 + 2);
    }
    for (int c = fc1 + 2; c <= fc2; ++c)
        shade(fr2 + 1, c);

    const auto fg = colour(w.frame_fore), bg = colour(w.frame_back);
    if (style.border == Border::None) {
        // Without a border the frame ring is still blanked in frame colours, so the window keeps
        // its outer size.
        s.fill(fr1, fc1, fr2, fc2, U' ', fg, bg);
    } else {
        const FrameChars& f = frame_chars(style.border);
        for (int c = fc1; c <= fc2; ++c) {
            const int ch = c == fc1 ? f.top_left : c == fc2 ? f.top_right : f.horizontal;
            const int cb = c == fc1 ? f.bottom_left : c == fc2 ? f.bottom_right : f.horizontal;
            if (Screen::inside(fr1, c))
                s.at(fr1, c) = Cell{pc_char(ch), fg, bg};
            if (Screen::inside(fr2, c))
                s.at(fr2, c) = Cell{pc_char(cb), fg, bg};
        }
        for (int r = fr1 + 1; r < fr2; ++r) {
            if (Screen::inside(r, fc1))
                s.at(r, fc1) = Cell{pc_char(f.vertical), fg, bg};
            if (Screen::inside(r, fc2))
                s.at(r, fc2) = Cell{pc_char(f.vertical), fg, bg};
        }
    }
    s.fill(in.row1, in.col1, in.row2, in.col2, U' ', colour(w.text_fore), colour(w.text_back));
    // The title, padded with a blank on each side and cut to the interior width, is centred on the
    // top frame row. For example, "Help" in an 11-column interior becomes " Help " starting at
    // col1 + 2.
    if (!title.empty()) {
        const std::string t = " " + std::string(title) + " ";
        const int width = in.col2 - in.col1 + 1;
        const int len = std::min(text_length(t), width);
        const int start = in.col1 + (width - len) / 2;
        const std::u32string chars = decode_utf8(t).substr(0, static_cast<std::size_t>(len));
        s.put(fr1, start, encode_utf8(chars), fg, bg);
    }
    windows_.push_back(std::move(w));
    // The cursor starts at the interior's top-left cell.
    term_.set_cursor(in.row1, in.col1);
    return &windows_.back();
}

void Toolkit::close_window(Window& w) {
    Screen& s = screen();
    std::size_t i = 0;
    // Cells come back in the same row-by-row order they were saved.
    for (int r = w.save_row1; r <= w.save_row2; ++r) {
        for (int c = w.save_col1; c <= w.save_col2; ++c)
            s.at(r, c) = w.saved[i++];
    }
    term_.set_cursor(w.cursor_row, w.cursor_col);
    term_.show_cursor(w.cursor_visible);
}

void Toolkit::discard_window(Window* w) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        // The box is matched by address; a pointer not in the list is ignored.
        if (&*it == w) {
            close_window(*it);
            windows_.erase(it);
            return;
        }
    }
}

void Toolkit::window_close(int handle) {
    if (handle == 0) {
        // Windows close from the top down, so each gives back the screen as it was when it opened
        // over the ones below.
        while (!windows_.empty()) {
            close_window(windows_.back());
            windows_.pop_back();
        }
        return;
    }
    // The search starts at the top, so the most recently opened window with that handle is closed.
    for (auto it = windows_.end(); it != windows_.begin();) {
        --it;
        if (it->handle == handle) {
            close_window(*it);
            windows_.erase(it);
            return;
        }
    }
}

void Toolkit::window_locate(int row, int col) {
    const Rect in = interior();
    // Coordinates count from 1 inside the current window, or across the whole screen when none is
    // open; they are not clamped.
    term_.set_cursor(in.row1 + row - 1, in.col1 + col - 1);
}

void Toolkit::window_print(int mode, std::string_view text) {
    const Rect in = interior();
    const Window* w = top_window();
    const auto fg = colour(w ? w->text_fore : fore_);
    const auto bg = colour(w ? w->text_back : back_);
    const bool stay = mode < 0;
    const int kind = std::abs(mode);
    const int width = in.col2 - in.col1 + 1;
    // The cursor is pulled into the interior; the column may be col2 + 1, meaning the line is
    // full. Mode 4 centres and truncates on the current row whatever the column. Mode 2 wraps by
    // character, mode 3 by word. Every other mode, 1 and 0 included, cuts at the right edge. A
    // negative mode leaves the cursor behind the text, capped at col2; otherwise the cursor goes
    // to the next row's start, staying on the last row.
    int row = std::clamp(term_.cursor_row(), in.row1, in.row2);
    int col = std::clamp(term_.cursor_col(), in.col1, in.col2 + 1);
    const std::u32string chars = decode_utf8(text);
    Screen& s = screen();

    const auto put = [&](const std::u32string& line, int r, int c) {
        for (char32_t ch : line) {
            // Nothing is written beyond the interior; the returned column is the one after the
            // last cell written.
            if (c > in.col2 || r > in.row2)
                break;
            s.at(r, c++) = Cell{ch, fg, bg};
        }
        return c;
    };

    if (kind == 4) {
        const std::u32string line = chars.substr(0, static_cast<std::size_t>(width));
        // A 6-character text in a 20-column interior starts at col1 + 7.
        col = put(line, row, in.col1 + (width - static_cast<int>(line.size())) / 2);
    } else if (kind == 2) {
        for (char32_t ch : chars) {
            if (col > in.col2) {
                if (row == in.row2)
                    break;
                ++row;
                col = in.col1;
            }
            s.at(row, col++) = Cell{ch, fg, bg};
        }
    } else if (kind == 3) {
        // The wrap width is what is left of the current line; later lines start at col1 and are
        // never wider than that. Lines past the last row are dropped.
        const std::vector<std::u32string> lines = word_wrap(chars, in.col2 - col + 1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                if (row == in.row2)
                    break;
                ++row;
                col = in.col1;
            }
            col = put(lines[i], row, col);
        }
    } else {
        col = put(chars, row, col);
    }
    if (stay) {
        term_.set_cursor(row, std::min(col, in.col2));
    } else {
        term_.set_cursor(std::min(row + 1, in.row2), in.col1);
    }
}

void Toolkit::draw_separator(const Window& w, int screen_row) {
    const FrameChars& f = frame_chars(w.border == Border::None ? Border::Single : w.border);
    Screen& s = screen();
    const auto fg = colour(w.frame_fore), bg = colour(w.frame_back);
    // The line spans only the interior columns; with a border, the two frame cells on that row are
    // replaced by the tees.
    for (int c = w.col1; c <= w.col2; ++c)
        s.at(screen_row, c) = Cell{pc_char(196), fg, bg};
    if (w.border != Border::None) {
        // Single tees into a single frame; double-frame tees into a double one.
        s.at(screen_row, w.col1 - 1) =
            Cell{pc_char(w.border == Border::Double ? f.tee_left : 195), fg, bg};
        s.at(screen_row, w.col2 + 1) =
            Cell{pc_char(w.border == Border::Double ? f.tee_right : 180), fg, bg};
    }
}

void Toolkit::window_line(int row) {
    const Window* w = top_window();
    if (w == nullptr)
        return;
    const int r = w->row1 + row - 1;
    // The row counts from 1 inside the top window; a row outside the interior, or no open window,
    // draws nothing.
    if (r < w->row1 || r > w->row2)
        return;
    draw_separator(*w, r);
}

void Toolkit::window_box(int row1, int col1, int row2, int col2) {
    const Rect in = interior();
    const Window* w = top_window();
    const auto fg = colour(w ? w->text_fore : fore_);
    const auto bg = colour(w ? w->text_back : back_);
    const int r1 = in.row1 + row1 - 1, c1 = in.col1 + col1 - 1;
    const int r2 = in.row1 + row2 - 1, c2 = in.col1 + col2 - 1;
    // Corners count from 1 inside the current interior and must differ in both row and column, so
    // the smallest box is 2 by 2. Cells outside the interior are skipped, so a box can be partly
    // drawn.
    if (r1 >= r2 || c1 >= c2)
        return;
    Screen& s = screen();
    const auto put = [&](int r, int c, int code) {
        if (r >= in.row1 && r <= in.row2 && c >= in.col1 && c <= in.col2) {
            s.at(r, c) = Cell{pc_char(code), fg, bg};
        }
    };
    for (int c = c1 + 1; c < c2; ++c) {
        put(r1, c, 196);
        put(r2, c, 196);
    }
    for (int r = r1 + 1; r < r2; ++r) {
        put(r, c1, 179);
        put(r, c2, 179);
    }
    put(r1, c1, 218);
    put(r1, c2, 191);
    put(r2, c1, 192);
    put(r2, c2, 217);
}

void Toolkit::mouse_border(int row1, int col1, int row2, int col2) {
    // Each corner is clamped to the screen but the corners are not put in order; mouse_poll copes
    // with reversed ones.
    mouse_limits_ = Rect{std::clamp(row1, 1, kScreenRows), std::clamp(col1, 1, kScreenCols),
                         std::clamp(row2, 1, kScreenRows), std::clamp(col2, 1, kScreenCols)};
}

MouseEvent Toolkit::mouse_poll() const {
    if (!term_.has_mouse())
        return MouseEvent{};
    MouseEvent m = term_.mouse_state();
    // A (0, 0) position is passed on unclamped.
    if (m.row == 0 && m.col == 0)
        return m;
    // Using the max as the upper bound keeps clamp's low <= high rule when the corners are
    // reversed: a border of rows 10..5 maps every row to 10.
    m.row = std::clamp(m.row, mouse_limits_.row1, std::max(mouse_limits_.row1, mouse_limits_.row2));
    m.col = std::clamp(m.col, mouse_limits_.col1, std::max(mouse_limits_.col1, mouse_limits_.col2));
    return m;
}

int Toolkit::shift_state(int /*bit*/) const {
    // Every bit reads 0, as the header states.
    return 0;
}

}  // namespace yagi
