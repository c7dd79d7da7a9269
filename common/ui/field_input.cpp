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

FieldResult single_key(Toolkit& tk, std::string_view allowed, FieldResult result) {
    Terminal& t = tk.terminal();
    t.show_cursor(false);
    tk.mouse_hide();
    for (;;) {
        const InputEvent event = t.read_event();
        if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
            if (m->left) {
                result.end = FieldEnd::Enter;
                return result;
            }
            continue;
        }
        const Key* k = std::get_if<Key>(&event);
        if (k == nullptr)
            continue;
        if (*k == keys::kEnter) {
            result.end = FieldEnd::Enter;
            return result;
        }
        if (menu_key(*k))
            t.push_back(*k);
        if (menu_key(*k) || *k == keys::kEscape) {
            result.end = FieldEnd::Escape;
            return result;
        }
        const char32_t c = upper(k->ch);
        if (!k->extended() && allowed_char(allowed, c)) {
            result.end = FieldEnd::Typed;
            result.text = std::string(1, static_cast<char>(c));
            return result;
        }
        error_beep(tk);
    }
}

// One field in edit mode: the old text, what has been typed and where it shows.
class FieldEditor {
  public:
    FieldEditor(Toolkit& tk, const FieldSpec& field, std::string_view orig, int fore, int back)
        : tk_(tk),
          t_(tk.terminal()),
          orig_(orig),
          max_length_(field.max_length),
          allowed_(field.allowed),
          decimals_(std::clamp(field.decimals, 0, 8)),
          numeric_(field.allowed == kNumberChars),
          navigation_(numeric_ && field.max_length > 2),
          nine_(field.max_length == 9),
          fore_(fore),
          back_(back) {
        result_.row = t_.cursor_row();
        result_.col = t_.cursor_col();
    }

    FieldResult run();

  private:
    // Each handler returns true when the field has ended.
    bool on_mouse(const MouseEvent& m);
    bool on_key(const Key& k);
    void on_enter();
    void on_character(const Key& k);
    void start_display();
    void put(int col, std::string_view text, int fg, int bg) {
        t_.screen().put(result_.row, col, text, static_cast<std::uint8_t>(fg & 15),
                        static_cast<std::uint8_t>(bg & 15));
    }
    std::string mask() const {
        return std::string(static_cast<std::size_t>(8 - decimals_), '#') + "." +
               std::string(static_cast<std::size_t>(decimals_), '#');
    }
    void show_value(double v, int fg, int bg) {
        put(result_.col, std::string(static_cast<std::size_t>(max_length_), ' '), fg, bg);
        put(result_.col, format_mask(mask(), v), fg, bg);
    }
    // Ends the field: cursor off, the work-area colours again.
    bool finish(FieldEnd end) {
        result_.end = end;
        t_.show_cursor(false);
        tk_.color(fore_, back_);
        return true;
    }
    // Ends the field for the menu bar, which reads the event again.
    bool give_up() {
        result_.end = FieldEnd::Escape;
        return true;
    }

    Toolkit& tk_;
    Terminal& t_;
    const std::string orig_;
    const int max_length_;
    const std::string_view allowed_;
    const int decimals_;
    const bool numeric_;
    const bool navigation_;
    const bool nine_;
    const int fore_;
    const int back_;
    FieldResult result_;
};

FieldResult FieldEditor::run() {
    t_.set_help_trap(true);
    tk_.mouse_show();
    tk_.mouse_border(1, 1, 24, 80);
    start_display();
    std::string& text = result_.text;
    for (;;) {
        t_.set_cursor(result_.row, result_.col + text_length(text));
        t_.show_cursor(true);
        const InputEvent event = t_.read_event();
        bool ended = false;
        if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
            ended = on_mouse(*m);
        } else if (const Key* k = std::get_if<Key>(&event)) {
            ended = on_key(*k);
        }
        if (ended)
            return result_;
    }
}

void FieldEditor::start_display() {
    if (navigation_) {
        show_value(value(orig_), kEditFore, kWorkFore);
    } else if (!numeric_) {
        put(result_.col, orig_, kEditFore, kWorkFore);
        tk_.mouse_hide();
    }
}

bool FieldEditor::on_mouse(const MouseEvent& m) {
    if (nine_ && m.row == 3 && m.col >= 18 && m.col <= 31)
        return false;
    if (m.right)
        return finish(FieldEnd::Escape);
    if (!navigation_ || !m.left)
        return false;
    if (nine_) {
        show_value(value(orig_), fore_, back_);
    } else {
        show_value(value(orig_), kEditFore, kWorkFore);
    }
    if (m.row == 1) {
        // The menu bar reads the click again and opens the menu under it.
        t_.push_back(m);
        t_.set_cursor(1, m.col);
        return give_up();
    }
    const int col = result_.col;
    if (!nine_ && m.row == result_.row && m.col >= col && m.col < col + max_length_)
        return finish(FieldEnd::Enter);
    if (nine_) {
        const int menu = menu_column(m.col);
        if (menu != 0)
            result_.col = menu;
        result_.row = m.row;
        return finish(FieldEnd::MenuClick);
    }
    return false;
}

bool FieldEditor::on_key(const Key& k) {
    if (menu_key(k)) {
        // The field gives up so that the key reaches the menu bar.
        t_.push_back(k);
        return give_up();
    }
    if (navigation_) {
        const std::string letter = navigation_letter(k);
        if (!letter.empty()) {
            result_.text = letter;
            return finish(FieldEnd::Navigate);
        }
    }
    if (k == keys::kEscape)
        return finish(FieldEnd::Escape);
    if (k == keys::kEnter) {
        on_enter();
        return true;
    }
    std::string& text = result_.text;
    if (k == keys::kBackspace) {
        if (text.empty()) {
            error_beep(tk_);
        } else {
            text.pop_back();
            put(result_.col + text_length(text), " ", kEditFore, kWorkFore);
        }
        return false;
    }
    on_character(k);
    return false;
}

void FieldEditor::on_enter() {
    std::string& text = result_.text;
    if (text.empty() && !orig_.empty())
        text = orig_;
    FieldEnd end = FieldEnd::Typed;
    if (numeric_ && orig_.empty() && value(text) == 0.0) {
        end = FieldEnd::Enter;
        text.clear();
    }
    if (numeric_ && decimals_ > 0) {
        show_value(value(text), nine_ ? fore_ : kEditFore, nine_ ? back_ : kWorkFore);
    }
    finish(end);
}

void FieldEditor::on_character(const Key& k) {
    std::string& text = result_.text;
    const char32_t c = upper(k.ch);
    if (k.extended() || !allowed_char(allowed_, c) || text_length(text) >= max_length_) {
        error_beep(tk_);
        return;
    }
    if (text.empty()) {
        const int old_width = std::max(9, text_length(orig_));
        put(result_.col, std::string(static_cast<std::size_t>(old_width), ' '), kEditFore,
            kWorkFore);
    }
    text.push_back(static_cast<char>(c));
    put(result_.col + text_length(text) - 1, std::string(1, static_cast<char>(c)), kEditFore,
        kWorkFore);
}

}  // namespace

std::string FieldResult::code() const {
    switch (end) {
        case FieldEnd::Typed:
        case FieldEnd::Navigate:
            return text;
        case FieldEnd::Escape:
            return std::string(kEscapeText);
        case FieldEnd::Enter:
            return std::string(kEnterText);
        case FieldEnd::MenuClick:
            return "R";
    }
    return std::string(kEscapeText);
}

FieldResult field_input(Toolkit& tk, const FieldSpec& field, std::string_view text, int fore,
                        int back) {
    if (field.max_length <= 0) {
        FieldResult result;
        result.row = tk.terminal().cursor_row();
        result.col = tk.terminal().cursor_col();
        return single_key(tk, field.allowed, std::move(result));
    }
    return FieldEditor(tk, field, text, fore, back).run();
}

}  // namespace yagi
