// The modal alert box and list box.
#include <algorithm>
#include <cctype>

#include "platform/toolkit/toolkit.h"

namespace yagi {

namespace {

std::uint8_t colour(int c) {
    return static_cast<std::uint8_t>(c & 15);
}

std::vector<std::u32string> split_lines(std::string_view text) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            if (start < text.size())
                lines.push_back(decode_utf8(text.substr(start)));
            return lines;
        }
        lines.push_back(decode_utf8(text.substr(start, bar - start)));
        start = bar + 1;
    }
}

bool is_cancel(std::string_view text) {
    std::string t;
    for (char c : text) {
        if (c != ' ')
            t.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return t == "CANCEL";
}

struct BoxButton {
    int number;
    std::string label;  // "< OK >"
    int row;
    int col;
    int width;
};

// Spreads the buttons evenly over columns col1..col2 of a row.
void lay_out(std::vector<BoxButton>& buttons, int row, int col1, int col2) {
    int total = 0;
    for (BoxButton& b : buttons) {
        b.width = text_length(b.label);
        total += b.width;
    }
    const int n = static_cast<int>(buttons.size());
    const int gap = std::max(1, (col2 - col1 + 1 - total) / (n + 1));
    int used = total + gap * (n - 1);
    int col = col1 + std::max(0, (col2 - col1 + 1 - used) / 2);
    for (BoxButton& b : buttons) {
        b.row = row;
        b.col = col;
        col += b.width + gap;
    }
}

bool hits(const BoxButton& b, const MouseEvent& m) {
    return m.row == b.row && m.col >= b.col && m.col < b.col + b.width;
}

// The buttons of an alert box, and the number of its "CANCEL" button (0 when
// it has none).
std::vector<BoxButton> alert_buttons(const std::string_view (&texts)[3], int& cancel) {
    std::vector<BoxButton> buttons;
    cancel = 0;
    for (int i = 0; i < 3; ++i) {
        if (texts[i].empty())
            continue;
        buttons.push_back(BoxButton{i + 1, "< " + std::string(texts[i]) + " >", 0, 0, 0});
        if (cancel == 0 && is_cancel(texts[i]))
            cancel = i + 1;
    }
    if (buttons.empty())
        buttons.push_back(BoxButton{1, "< OK >", 0, 0, 0});
    return buttons;
}

void draw_alert_text(Screen& s, AlertStyle style, std::string_view text, int row1, int col1,
                     int row2, int col2) {
    const int width = col2 - col1 + 1;
    const std::vector<std::u32string> lines = split_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = row1 + static_cast<int>(i);
        if (row > row2 - 2)
            break;
        const std::u32string line = lines[i].substr(0, static_cast<std::size_t>(width));
        const int start = style == AlertStyle::LeftAligned
                              ? col1
                              : col1 + (width - static_cast<int>(line.size())) / 2;
        for (std::size_t k = 0; k < line.size(); ++k) {
            s.at(row, start + static_cast<int>(k)) = Cell{line[k], 0, 7};
        }
    }
}

// What a list box shows and where: its place on the screen, the selected item,
// the first one shown and the focus (0 the list, 1 OK, 2 Cancel).
struct ListView {
    static constexpr int kMaxVisible = 12;
    int count = 0;
    int visible = 0;
    int width = 0;
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    int selected = 0;  // 0-based
    int top = 0;
    int focus = 0;

    ListView(int count_, int width_) : count(count_), visible(std::min(count_, kMaxVisible)) {
        width = std::clamp(width_, 1, 70);
        // Interior: a blank column, the items, the scroll marks; the separator
        // and the button row below them.
        const int inner_width = std::max(width + 3, 22);
        const int inner_height = visible + 2;
        row1 = 3 + (22 - inner_height) / 2;
        col1 = 41 - inner_width / 2;
        row2 = row1 + inner_height - 1;
        col2 = col1 + inner_width - 1;
    }
    int item_col() const { return col1 + 1; }
    int chosen() const { return focus == 2 ? 0 : selected + 1; }
    void scroll_to_selected() {
        if (selected < top)
            top = selected;
        if (selected >= top + visible)
            top = selected - visible + 1;
    }
    void select(int index) { selected = std::clamp(index, 0, count - 1); }
};

char32_t upper(char32_t c) {
    return c < 128 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
}

// The next item after the selected one that starts with the letter, if any.
void select_by_letter(ListView& v, const std::vector<std::string>& items, char32_t letter) {
    for (int step = 1; step <= v.count; ++step) {
        const int i = (v.selected + step) % v.count;
        const std::string& item = items[static_cast<std::size_t>(i)];
        if (!item.empty() && upper(static_cast<unsigned char>(item[0])) == upper(letter)) {
            v.selected = i;
            return;
        }
    }
}

// A key in the list box: the answer when it ends the box, otherwise -1.
int list_key(ListView& v, const Key& k, const std::vector<std::string>& items) {
    if (k == keys::kEnter)
        return v.chosen();
    if (k == keys::kEscape)
        return 0;
    if (k == keys::kSpace && v.focus != 0)
        return v.chosen();
    if (k == keys::kTab) {
        v.focus = (v.focus + 1) % 3;
    } else if (k == keys::kShiftTab) {
        v.focus = (v.focus + 2) % 3;
    } else if (k == keys::kUp) {
        v.select(v.selected - 1);
    } else if (k == keys::kDown) {
        v.select(v.selected + 1);
    } else if (k == keys::kPgUp) {
        v.select(v.selected - v.visible);
    } else if (k == keys::kPgDn) {
        v.select(v.selected + v.visible);
    } else if (k == keys::kHome) {
        v.select(0);
    } else if (k == keys::kEnd) {
        v.select(v.count - 1);
    } else if (!k.extended() && k.ch > 32 && k.ch < 127) {
        select_by_letter(v, items, k.ch);
    }
    return -1;
}

// A click in the list box: the answer when it ends the box, otherwise -1.
int list_click(ListView& v, const MouseEvent& m, const std::vector<BoxButton>& buttons) {
    if (m.right)
        return 0;
    if (!m.left)
        return -1;
    if (hits(buttons[0], m))
        return v.selected + 1;
    if (hits(buttons[1], m))
        return 0;
    if (m.row >= v.row1 && m.row < v.row1 + v.visible && m.col >= v.item_col() &&
        m.col < v.item_col() + v.width) {
        const int index = v.top + m.row - v.row1;
        if (index == v.selected && v.focus == 0)
            return v.selected + 1;  // second click
        v.selected = index;
        v.focus = 0;
    } else if (m.row == v.row1 && m.col == v.col2) {
        v.select(v.selected - 1);
    } else if (m.row == v.row1 + v.visible - 1 && m.col == v.col2) {
        v.select(v.selected + 1);
    }
    return -1;
}

void draw_list(Terminal& term, ListView& v, const std::vector<std::string>& items,
               const std::vector<BoxButton>& buttons) {
    Screen& s = term.screen();
    v.scroll_to_selected();
    for (int i = 0; i < v.visible; ++i) {
        const int index = v.top + i;
        const bool sel = index == v.selected;
        const std::uint8_t fg = sel ? (v.focus == 0 ? 15 : 7) : 0;
        const std::uint8_t bg = sel ? 0 : 7;
        const std::u32string text = decode_utf8(items[static_cast<std::size_t>(index)]);
        for (int k = 0; k < v.width; ++k) {
            const char32_t ch = static_cast<std::size_t>(k) < text.size()
                                    ? text[static_cast<std::size_t>(k)]
                                    : U' ';
            s.at(v.row1 + i, v.item_col() + k) = Cell{ch, fg, bg};
        }
    }
    s.at(v.row1, v.col2) = Cell{v.top > 0 ? pc_char(24) : U' ', 0, 7};
    const bool more_below = v.top + v.visible < v.count;
    s.at(v.row1 + v.visible - 1, v.col2) =
        Cell{more_below ? pc_char(25) : (v.visible == 1 && v.top > 0 ? pc_char(24) : U' '), 0, 7};
    for (int i = 0; i < 2; ++i) {
        const BoxButton& b = buttons[static_cast<std::size_t>(i)];
        s.put(b.row, b.col, b.label, colour(v.focus == i + 1 ? 15 : 0), 7);
    }
    if (v.focus == 0) {
        term.set_cursor(v.row1 + v.selected - v.top, v.item_col());
    } else {
        const BoxButton& b = buttons[static_cast<std::size_t>(v.focus - 1)];
        term.set_cursor(b.row, b.col + 2);
    }
}

void draw_alert_buttons(Screen& s, const std::vector<BoxButton>& buttons, int focus,
                        std::uint8_t highlight, std::uint8_t text_fore, int col2) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const BoxButton& b = buttons[i];
        const auto fg = static_cast<int>(i) == focus ? highlight : text_fore;
        const std::u32string label = decode_utf8(b.label);
        for (int k = 0; k < b.width; ++k) {
            if (b.col + k <= col2) {
                s.at(b.row, b.col + k) = Cell{label[static_cast<std::size_t>(k)], fg, 7};
            }
        }
    }
}

}  // namespace

int Toolkit::alert_box(AlertStyle style, std::string_view text, int row1, int col1, int row2,
                       int col2, std::string_view button1, std::string_view button2,
                       std::string_view button3) {
    if (!(row1 > 2 && col1 > 1 && row2 < kScreenRows && col2 < kScreenCols && row1 <= row2 &&
          col1 <= col2)) {
        return 0;
    }
    int cancel = 0;
    const std::string_view texts[3] = {button1, button2, button3};
    std::vector<BoxButton> buttons = alert_buttons(texts, cancel);
    Window* w = open_window(0, Rect{row1, col1, row2, col2}, WindowStyle{}, "");
    struct Closer {
        Toolkit* tk;
        Window* w;
        ~Closer() { tk->discard_window(w); }
    } closer{this, w};
    draw_alert_text(screen(), style, text, row1, col1, row2, col2);
    if (row2 - 1 >= row1)
        draw_separator(*w, row2 - 1);
    lay_out(buttons, row2, col1, col2);

    const int n = static_cast<int>(buttons.size());
    int focus = 0;
    term_.show_cursor(false);
    for (;;) {
        draw_alert_buttons(screen(), buttons, focus, colour(w->highlight), colour(w->text_fore),
                           col2);
        const BoxButton& focused = buttons[static_cast<std::size_t>(focus)];
        term_.set_cursor(focused.row, std::min(focused.col + 2, col2));
        const InputEvent event = term_.read_event();
        if (const Key* k = std::get_if<Key>(&event)) {
            if (*k == keys::kEnter || *k == keys::kSpace)
                return focused.number;
            if (*k == keys::kEscape)
                return cancel;
            if (*k == keys::kTab || *k == keys::kRight || *k == keys::kDown) {
                focus = (focus + 1) % n;
            } else if (*k == keys::kShiftTab || *k == keys::kLeft || *k == keys::kUp) {
                focus = (focus + n - 1) % n;
            }
        } else if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
            if (m->right)
                return cancel;
            for (const BoxButton& b : buttons) {
                if (m->left && hits(b, *m))
                    return b.number;
            }
        }
    }
}

int Toolkit::list_box(const std::vector<std::string>& items, int count, int width) {
    count = std::min(count, static_cast<int>(items.size()));
    if (count <= 0)
        return 0;
    ListView v(count, width);
    Window* w = open_window(0, Rect{v.row1, v.col1, v.row2, v.col2}, WindowStyle{}, "");
    struct Closer {
        Toolkit* tk;
        Window* w;
        ~Closer() { tk->discard_window(w); }
    } closer{this, w};
    draw_separator(*w, v.row2 - 1);
    std::vector<BoxButton> buttons{{1, "< OK >", 0, 0, 0}, {0, "< Cancel >", 0, 0, 0}};
    lay_out(buttons, v.row2, v.col1, v.col2);
    term_.show_cursor(false);
    for (;;) {
        draw_list(term_, v, items, buttons);
        const InputEvent event = term_.read_event();
        int answer = -1;
        if (const Key* k = std::get_if<Key>(&event)) {
            answer = list_key(v, *k, items);
        } else if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
            answer = list_click(v, *m, buttons);
        }
        if (answer >= 0)
            return answer;
    }
}

}  // namespace yagi
