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

}  // namespace

int Toolkit::alert_box(AlertStyle style, std::string_view text, int row1, int col1, int row2,
                       int col2, std::string_view button1, std::string_view button2,
                       std::string_view button3) {
    if (!(row1 > 2 && col1 > 1 && row2 < kScreenRows && col2 < kScreenCols && row1 <= row2 &&
          col1 <= col2)) {
        return 0;
    }
    std::vector<BoxButton> buttons;
    int cancel = 0;
    const std::string_view texts[3] = {button1, button2, button3};
    for (int i = 0; i < 3; ++i) {
        if (texts[i].empty())
            continue;
        buttons.push_back(BoxButton{i + 1, "< " + std::string(texts[i]) + " >", 0, 0, 0});
        if (cancel == 0 && is_cancel(texts[i]))
            cancel = i + 1;
    }
    if (buttons.empty())
        buttons.push_back(BoxButton{1, "< OK >", 0, 0, 0});

    Window* w = open_window(0, Rect{row1, col1, row2, col2}, WindowStyle{}, "");
    struct Closer {
        Toolkit* tk;
        Window* w;
        ~Closer() { tk->discard_window(w); }
    } closer{this, w};

    Screen& s = screen();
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
    if (row2 - 1 >= row1)
        draw_separator(*w, row2 - 1);
    lay_out(buttons, row2, col1, col2);

    const int n = static_cast<int>(buttons.size());
    int focus = 0;
    term_.show_cursor(false);
    for (;;) {
        for (int i = 0; i < n; ++i) {
            const BoxButton& b = buttons[static_cast<std::size_t>(i)];
            const auto fg = colour(i == focus ? w->highlight : w->text_fore);
            const std::u32string label = decode_utf8(b.label);
            for (int k = 0; k < b.width; ++k) {
                if (b.col + k <= col2) {
                    s.at(b.row, b.col + k) = Cell{label[static_cast<std::size_t>(k)], fg, 7};
                }
            }
        }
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
            if (m->left) {
                for (const BoxButton& b : buttons) {
                    if (hits(b, *m))
                        return b.number;
                }
            }
        }
    }
}

int Toolkit::list_box(const std::vector<std::string>& items, int count, int width) {
    count = std::min(count, static_cast<int>(items.size()));
    if (count <= 0)
        return 0;
    width = std::clamp(width, 1, 70);
    constexpr int kMaxVisible = 12;
    const int visible = std::min(count, kMaxVisible);
    // Interior: a blank column, the items, the scroll marks; the separator and
    // the button row below them.
    const int inner_width = std::max(width + 3, 22);
    const int inner_height = visible + 2;
    const int row1 = 3 + (22 - inner_height) / 2;
    const int col1 = 41 - inner_width / 2;
    const int row2 = row1 + inner_height - 1;
    const int col2 = col1 + inner_width - 1;

    Window* w = open_window(0, Rect{row1, col1, row2, col2}, WindowStyle{}, "");
    struct Closer {
        Toolkit* tk;
        Window* w;
        ~Closer() { tk->discard_window(w); }
    } closer{this, w};
    draw_separator(*w, row2 - 1);
    std::vector<BoxButton> buttons{{1, "< OK >", 0, 0, 0}, {0, "< Cancel >", 0, 0, 0}};
    lay_out(buttons, row2, col1, col2);

    Screen& s = screen();
    const int item_col = col1 + 1;
    int selected = 0;  // 0-based
    int top = 0;
    int focus = 0;  // 0 list, 1 OK, 2 Cancel
    const auto draw = [&] {
        if (selected < top)
            top = selected;
        if (selected >= top + visible)
            top = selected - visible + 1;
        for (int i = 0; i < visible; ++i) {
            const int index = top + i;
            const bool sel = index == selected;
            const std::uint8_t fg = sel ? (focus == 0 ? 15 : 7) : 0;
            const std::uint8_t bg = sel ? 0 : 7;
            const std::u32string text = decode_utf8(items[static_cast<std::size_t>(index)]);
            for (int k = 0; k < width; ++k) {
                const char32_t ch = static_cast<std::size_t>(k) < text.size()
                                        ? text[static_cast<std::size_t>(k)]
                                        : U' ';
                s.at(row1 + i, item_col + k) = Cell{ch, fg, bg};
            }
        }
        s.at(row1, col2) = Cell{top > 0 ? pc_char(24) : U' ', 0, 7};
        s.at(row1 + visible - 1, col2) = Cell{
            top + visible < count ? pc_char(25) : (visible == 1 && top > 0 ? pc_char(24) : U' '), 0,
            7};
        for (int i = 0; i < 2; ++i) {
            const BoxButton& b = buttons[static_cast<std::size_t>(i)];
            s.put(b.row, b.col, b.label, colour(focus == i + 1 ? 15 : 0), 7);
        }
        if (focus == 0) {
            term_.set_cursor(row1 + selected - top, item_col);
        } else {
            const BoxButton& b = buttons[static_cast<std::size_t>(focus - 1)];
            term_.set_cursor(b.row, b.col + 2);
        }
    };
    const auto chosen = [&] { return focus == 2 ? 0 : selected + 1; };
    term_.show_cursor(false);
    for (;;) {
        draw();
        const InputEvent event = term_.read_event();
        if (const Key* k = std::get_if<Key>(&event)) {
            if (*k == keys::kEnter)
                return chosen();
            if (*k == keys::kEscape)
                return 0;
            if (*k == keys::kSpace && focus != 0)
                return chosen();
            if (*k == keys::kTab) {
                focus = (focus + 1) % 3;
            } else if (*k == keys::kShiftTab) {
                focus = (focus + 2) % 3;
            } else if (*k == keys::kUp) {
                selected = std::max(0, selected - 1);
            } else if (*k == keys::kDown) {
                selected = std::min(count - 1, selected + 1);
            } else if (*k == keys::kPgUp) {
                selected = std::max(0, selected - visible);
            } else if (*k == keys::kPgDn) {
                selected = std::min(count - 1, selected + visible);
            } else if (*k == keys::kHome) {
                selected = 0;
            } else if (*k == keys::kEnd) {
                selected = count - 1;
            } else if (!k->extended() && k->ch > 32 && k->ch < 127) {
                // A letter moves to the next item that starts with it.
                const auto up = [](char32_t c) {
                    return c < 128 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
                };
                for (int step = 1; step <= count; ++step) {
                    const int i = (selected + step) % count;
                    const std::string& item = items[static_cast<std::size_t>(i)];
                    if (!item.empty() && up(static_cast<unsigned char>(item[0])) == up(k->ch)) {
                        selected = i;
                        break;
                    }
                }
            }
        } else if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
            if (m->right)
                return 0;
            if (!m->left)
                continue;
            if (hits(buttons[0], *m))
                return selected + 1;
            if (hits(buttons[1], *m))
                return 0;
            if (m->row >= row1 && m->row < row1 + visible && m->col >= item_col &&
                m->col < item_col + width) {
                const int index = top + m->row - row1;
                if (index == selected && focus == 0)
                    return selected + 1;  // second click
                selected = index;
                focus = 0;
            } else if (m->row == row1 && m->col == col2) {
                selected = std::max(0, selected - 1);
            } else if (m->row == row1 + visible - 1 && m->col == col2) {
                selected = std::min(count - 1, selected + 1);
            }
        }
    }
}

}  // namespace yagi
