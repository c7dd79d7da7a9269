#include "common/ui/field_input.h"

#include <algorithm>
#include <cctype>

#include "common/core/number_text.h"
#include "common/ui/status_line.h"

namespace yagi {

namespace {

// Edit-mode colours: black on the work-area foreground.
constexpr int kEditFore = 0;

char32_t upper(char32_t c) {
    return c < 128 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
}

bool allowed_char(std::string_view allowed, char32_t c) {
    return c > 0 && c < 128 && allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// Keys that hand control to the menu bar.
bool menu_key(const Key& k) {
    return is_alt_key(k) || k == keys::kF12;
}

std::string navigation_letter(const Key& k) {
    if (!k.extended())
        return {};
    switch (k.scan) {
        case scan::kDel:
            return "S";
        case scan::kUp:
            return "H";
        case scan::kDown:
            return "P";
        case scan::kLeft:
            return "K";
        case scan::kRight:
            return "M";
        case scan::kHome:
            return "G";
        case scan::kPgUp:
            return "I";
        case scan::kPgDn:
            return "Q";
        case scan::kEnd:
            return "O";
        default:
            return {};
    }
}

int menu_column(int col) {
    for (int start : {10, 20, 30, 50, 60, 70}) {
        if (col >= start && col <= start + 7)
            return start;
    }
    return 0;
}

void single_key(Toolkit& tk, std::string_view allowed, std::string& text) {
    Terminal& t = tk.terminal();
    t.show_cursor(false);
    tk.mouse_hide();
    for (;;) {
        const InputEvent event = t.read_event();
        if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
            if (m->left) {
                text = kEnterText;
                return;
            }
            continue;
        }
        const Key* k = std::get_if<Key>(&event);
        if (k == nullptr)
            continue;
        if (*k == keys::kEnter) {
            text = kEnterText;
            return;
        }
        if (menu_key(*k)) {
            t.push_back(*k);
            text = kEscapeText;
            return;
        }
        if (*k == keys::kEscape) {
            text = kEscapeText;
            return;
        }
        const char32_t c = upper(k->ch);
        if (!k->extended() && allowed_char(allowed, c)) {
            text = std::string(1, static_cast<char>(c));
            return;
        }
        error_beep(tk);
    }
}

}  // namespace

void field_input(Toolkit& tk, int& row, int& col, int max_length, std::string_view allowed,
                 std::string& text, int decimals, int fore, int back) {
    Terminal& t = tk.terminal();
    row = t.cursor_row();
    col = t.cursor_col();
    if (max_length <= 0) {
        single_key(tk, allowed, text);
        return;
    }

    t.set_help_trap(true);
    const std::string orig = text;
    tk.mouse_show();
    tk.mouse_border(1, 1, 24, 80);
    const bool numeric = allowed == kNumberChars;
    const bool navigation = numeric && max_length > 2;
    const bool nine = max_length == 9;
    decimals = std::clamp(decimals, 0, 8);
    const std::string mask = std::string(static_cast<std::size_t>(8 - decimals), '#') + "." +
                             std::string(static_cast<std::size_t>(decimals), '#');
    Screen& s = t.screen();
    const auto put = [&](int c, std::string_view str, int fg, int bg) {
        s.put(row, c, str, static_cast<std::uint8_t>(fg & 15), static_cast<std::uint8_t>(bg & 15));
    };
    const auto show_old_value = [&](int fg, int bg) {
        put(col, std::string(static_cast<std::size_t>(max_length), ' '), fg, bg);
        put(col, format_mask(mask, value(orig)), fg, bg);
    };
    const auto finish = [&] {
        t.show_cursor(false);
        tk.color(fore, back);
    };

    text.clear();
    if (navigation) {
        show_old_value(kEditFore, kWorkFore);
    } else if (!numeric) {
        put(col, orig, kEditFore, kWorkFore);
        tk.mouse_hide();
    }
    const int old_width = std::max(9, text_length(orig));

    for (;;) {
        t.set_cursor(row, col + text_length(text));
        t.show_cursor(true);
        const InputEvent event = t.read_event();

        if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
            if (nine && m->row == 3 && m->col >= 18 && m->col <= 31)
                continue;
            if (m->right) {
                text = kEscapeText;
                finish();
                return;
            }
            if (!navigation || !m->left)
                continue;
            if (nine) {
                show_old_value(fore, back);
            } else {
                show_old_value(kEditFore, kWorkFore);
            }
            if (m->row == 1) {
                // The menu bar reads the click again and opens the menu under it.
                t.push_back(*m);
                t.set_cursor(1, m->col);
                text = kEscapeText;
                return;
            }
            if (!nine && m->row == row && m->col >= col && m->col < col + max_length) {
                text = kEnterText;
                finish();
                return;
            }
            if (nine) {
                const int menu = menu_column(m->col);
                if (menu != 0)
                    col = menu;
                row = m->row;
                text = "R";
                finish();
                return;
            }
            continue;
        }
        const Key* k = std::get_if<Key>(&event);
        if (k == nullptr)
            continue;

        if (menu_key(*k)) {
            // The field gives up so that the key reaches the menu bar.
            t.push_back(*k);
            text = kEscapeText;
            return;
        }
        if (navigation) {
            const std::string letter = navigation_letter(*k);
            if (!letter.empty()) {
                text = letter;
                finish();
                return;
            }
        }
        if (*k == keys::kEscape) {
            text = kEscapeText;
            finish();
            return;
        }
        if (*k == keys::kEnter) {
            if (text.empty() && !orig.empty())
                text = orig;
            if (numeric && orig.empty() && value(text) == 0.0)
                text = kEnterText;
            if (numeric && decimals > 0) {
                const double v = value(text);
                const int fg = nine ? fore : kEditFore;
                const int bg = nine ? back : kWorkFore;
                put(col, std::string(static_cast<std::size_t>(max_length), ' '), fg, bg);
                put(col, format_mask(mask, v), fg, bg);
            }
            finish();
            return;
        }
        if (*k == keys::kBackspace) {
            if (text.empty()) {
                error_beep(tk);
            } else {
                text.pop_back();
                put(col + text_length(text), " ", kEditFore, kWorkFore);
            }
            continue;
        }
        const char32_t c = upper(k->ch);
        if (k->extended() || !allowed_char(allowed, c)) {
            error_beep(tk);
            continue;
        }
        if (text_length(text) >= max_length) {
            error_beep(tk);
            continue;
        }
        if (text.empty())
            put(col, std::string(static_cast<std::size_t>(old_width), ' '), kEditFore, kWorkFore);
        text.push_back(static_cast<char>(c));
        put(col + text_length(text) - 1, std::string(1, static_cast<char>(c)), kEditFore,
            kWorkFore);
    }
}

}  // namespace yagi
