// Buttons, edit fields and the one-event dialog step (window_do/dialog_event).
#include <algorithm>
#include <stdexcept>

#include "platform/toolkit/toolkit.h"

namespace yagi {

namespace {

std::uint8_t colour(int c) {
    return static_cast<std::uint8_t>(c & 15);
}

std::string button_label(int kind, int state, std::string_view text) {
    switch (kind) {
        case kCheckBox:
            return (state != 0 ? "[X] " : "[ ] ") + std::string(text);
        case kOptionButton:
            return (state != 0 ? "(*) " : "( ) ") + std::string(text);
        default:
            return "< " + std::string(text) + " >";
    }
}

bool printable(const Key& k) {
    return !k.extended() && k.ch >= 32 && k.ch != 127;
}

}  // namespace

int Toolkit::count_buttons() const {
    int n = 0;
    for (const Window& w : windows_) {
        for (const Button& b : w.buttons)
            n += b.open ? 1 : 0;
    }
    return n;
}

int Toolkit::count_fields() const {
    int n = 0;
    for (const Window& w : windows_) {
        for (const Field& f : w.fields)
            n += f.open ? 1 : 0;
    }
    return n;
}

void Toolkit::button_open(int handle, int state, std::string_view text, int row1, int col1,
                          int row2, int col2, int kind) {
    if (handle < 1 || handle > kMaxButtons)
        throw std::out_of_range("button handle not 1-50");
    Window* w = top_window();
    if (w == nullptr)
        throw std::logic_error("button_open without a window");
    Button& b = w->buttons[static_cast<std::size_t>(handle)];
    if (!b.open && count_buttons() >= kMaxButtons)
        throw std::length_error("too many buttons");
    b.open = true;
    b.state = state;
    b.text = std::string(text);
    b.kind = kind;
    b.row1 = w->row1 + row1 - 1;
    b.col1 = w->col1 + col1 - 1;
    const int label = text_length(button_label(kind, state, text));
    b.row2 = row2 > 0 ? w->row1 + row2 - 1 : b.row1;
    b.col2 = col2 > 0 ? w->col1 + col2 - 1 : b.col1 + label - 1;
    draw_button(*w, b, false);
}

void Toolkit::button_set_state(int handle, int state) {
    Window* w = top_window();
    if (w == nullptr || handle < 1 || handle > kMaxButtons)
        return;
    Button& b = w->buttons[static_cast<std::size_t>(handle)];
    if (!b.open)
        return;
    b.state = state;
    draw_button(*w, b, false);
}

int Toolkit::button_state(int handle) const {
    const Window* w = top_window();
    if (w == nullptr || handle < 1 || handle > kMaxButtons)
        return 0;
    const Button& b = w->buttons[static_cast<std::size_t>(handle)];
    return b.open ? b.state : 0;
}

void Toolkit::draw_button(const Window& w, const Button& b, bool focused) {
    Screen& s = screen();
    const auto back = colour(w.text_back);
    switch (b.kind) {
        case kClickArea:
            return;
        case kVerticalScrollBar:
            for (int r = b.row1; r <= b.row2; ++r) {
                const int code = r == b.row1 ? 30 : r == b.row2 ? 31 : 176;
                s.at(r, b.col1) = Cell{pc_char(code), colour(w.text_fore), back};
            }
            return;
        case kHorizontalScrollBar:
            for (int c = b.col1; c <= b.col2; ++c) {
                const int code = c == b.col1 ? 17 : c == b.col2 ? 16 : 176;
                s.at(b.row1, c) = Cell{pc_char(code), colour(w.text_fore), back};
            }
            return;
        default:
            break;
    }
    int fore = w.text_fore;
    if (b.kind == kPushButton && b.state == 0)
        fore = 8;
    if (focused)
        fore = w.highlight;
    const std::string label = button_label(b.kind, b.state, b.text);
    const std::u32string chars = decode_utf8(label);
    int c = b.col1;
    for (char32_t ch : chars) {
        if (c > w.col2)
            break;
        s.at(b.row1, c++) = Cell{ch, colour(fore), back};
    }
    if (focused)
        term_.set_cursor(b.row1, b.col1 + (b.kind == kPushButton ? 2 : 1));
}

void Toolkit::edit_field_open(int handle, std::string_view text, int row, int col, int fore,
                              int back, int visible, int max_length) {
    if (handle < 1 || handle > kMaxFields)
        throw std::out_of_range("edit field handle not 1-20");
    Window* w = top_window();
    if (w == nullptr)
        throw std::logic_error("edit_field_open without a window");
    Field& f = w->fields[static_cast<std::size_t>(handle)];
    if (!f.open && count_fields() >= kMaxFields)
        throw std::length_error("too many edit fields");
    f.open = true;
    f.max_length = std::clamp(max_length, 1, kMaxFieldLength);
    f.text = decode_utf8(text).substr(0, static_cast<std::size_t>(f.max_length));
    f.row = w->row1 + row - 1;
    f.col = w->col1 + col - 1;
    f.visible = std::clamp(visible, 1, w->col2 - f.col + 1);
    if (fore == 0 && back == 0) {
        f.fore = w->text_fore;
        f.back = w->text_back;
    } else {
        f.fore = fore & 15;
        f.back = back & 15;
    }
    f.cursor = static_cast<int>(f.text.size());
    f.scroll = std::max(0, f.cursor - f.visible + 1);
    draw_field(f, false);
}

std::string Toolkit::edit_field_text(int handle) const {
    const Window* w = top_window();
    if (w == nullptr || handle < 1 || handle > kMaxFields)
        return {};
    const Field& f = w->fields[static_cast<std::size_t>(handle)];
    return f.open ? encode_utf8(f.text) : std::string();
}

void Toolkit::draw_field(const Field& f, bool focused) {
    Screen& s = screen();
    for (int i = 0; i < f.visible; ++i) {
        const auto k = static_cast<std::size_t>(f.scroll + i);
        const char32_t ch = k < f.text.size() ? f.text[k] : U' ';
        s.at(f.row, f.col + i) = Cell{ch, colour(f.fore), colour(f.back)};
    }
    if (focused) {
        term_.set_cursor(f.row, f.col + f.cursor - f.scroll);
        term_.show_cursor(true);
    }
}

DialogCode Toolkit::field_key(Field& f, const Key& k) {
    DialogCode code = DialogCode::None;
    const int size = static_cast<int>(f.text.size());
    if (printable(k)) {
        if (size < f.max_length) {
            f.text.insert(static_cast<std::size_t>(f.cursor), 1, k.ch);
            ++f.cursor;
        } else {
            term_.beep();
        }
    } else if (k == keys::kBackspace) {
        if (f.cursor > 0) {
            f.text.erase(static_cast<std::size_t>(f.cursor - 1), 1);
            --f.cursor;
        } else {
            term_.beep();
        }
    } else if (k == keys::kDel) {
        if (f.cursor < size)
            f.text.erase(static_cast<std::size_t>(f.cursor), 1);
    } else if (k == keys::kLeft) {
        f.cursor = std::max(0, f.cursor - 1);
        code = DialogCode::Left;
    } else if (k == keys::kRight) {
        f.cursor = std::min(size, f.cursor + 1);
        code = DialogCode::Right;
    } else if (k == keys::kHome) {
        f.cursor = 0;
        code = DialogCode::Home;
    } else if (k == keys::kEnd) {
        f.cursor = size;
        code = DialogCode::End;
    } else if (k == keys::kUp) {
        code = DialogCode::Up;
    } else if (k == keys::kDown) {
        code = DialogCode::Down;
    } else if (k == keys::kPgUp) {
        code = DialogCode::PgUp;
    } else if (k == keys::kPgDn) {
        code = DialogCode::PgDn;
    }
    if (f.cursor < f.scroll)
        f.scroll = f.cursor;
    if (f.cursor - f.scroll >= f.visible)
        f.scroll = f.cursor - f.visible + 1;
    return code;
}

DialogCode Toolkit::mouse_event(Window& w, const MouseEvent& m) {
    if (m.right)
        return DialogCode::Escape;
    if (!m.left)
        return DialogCode::None;
    for (int h = 1; h <= kMaxButtons; ++h) {
        Button& b = w.buttons[static_cast<std::size_t>(h)];
        if (b.open && m.row >= b.row1 && m.row <= b.row2 && m.col >= b.col1 && m.col <= b.col2) {
            if (b.kind == kPushButton && b.state == 0)
                return DialogCode::None;
            if (b.kind == kCheckBox)
                b.state = b.state != 0 ? 0 : 1;
            if (b.kind == kOptionButton) {
                for (Button& other : w.buttons) {
                    if (other.open && other.kind == kOptionButton)
                        other.state = 0;
                }
                b.state = 1;
            }
            event_.button = h;
            return DialogCode::Button;
        }
    }
    for (int h = 1; h <= kMaxFields; ++h) {
        Field& f = w.fields[static_cast<std::size_t>(h)];
        if (f.open && m.row == f.row && m.col >= f.col && m.col < f.col + f.visible) {
            f.cursor = std::min(static_cast<int>(f.text.size()), f.scroll + m.col - f.col);
            event_.field = h;
            event_.button = 0;
            return DialogCode::Field;
        }
    }
    const bool inside =
        m.row >= w.row1 - 1 && m.row <= w.row2 + 1 && m.col >= w.col1 - 1 && m.col <= w.col2 + 1;
    return inside ? DialogCode::None : DialogCode::Escape;
}

namespace {

// The keys window_do reports as they are, whatever has the focus.
DialogCode navigation_code(const Key& k) {
    static const std::pair<Key, DialogCode> kCodes[] = {
        {keys::kUp, DialogCode::Up},     {keys::kDown, DialogCode::Down},
        {keys::kLeft, DialogCode::Left}, {keys::kRight, DialogCode::Right},
        {keys::kHome, DialogCode::Home}, {keys::kEnd, DialogCode::End},
        {keys::kPgUp, DialogCode::PgUp}, {keys::kPgDn, DialogCode::PgDn},
    };
    for (const auto& [key, code] : kCodes) {
        if (k == key)
            return code;
    }
    return DialogCode::None;
}

}  // namespace

void Toolkit::redraw_dialog(const Window& w, const Button* focus_button, const Field* focus_field) {
    for (const Button& b : w.buttons) {
        if (b.open)
            draw_button(w, b, &b == focus_button);
    }
    for (const Field& f : w.fields) {
        if (f.open && &f != focus_field)
            draw_field(f, false);
    }
    if (focus_field != nullptr) {
        draw_field(*focus_field, true);
    } else {
        term_.show_cursor(false);
    }
}

DialogCode Toolkit::dialog_key(const Key& k, Button* focus_button, Field* focus_field) {
    if (k == keys::kEnter)
        return DialogCode::Enter;
    if (k == keys::kEscape)
        return DialogCode::Escape;
    if (k == keys::kTab)
        return DialogCode::Tab;
    if (k == keys::kShiftTab)
        return DialogCode::ShiftTab;
    if (focus_field != nullptr)
        return field_key(*focus_field, k);
    if (k == keys::kSpace) {
        if (focus_button != nullptr && focus_button->kind == kCheckBox) {
            focus_button->state = focus_button->state != 0 ? 0 : 1;
            return DialogCode::Button;
        }
        return DialogCode::Space;
    }
    return navigation_code(k);
}

void Toolkit::window_do(int start_button, int start_field) {
    Window* w = top_window();
    event_ = DialogEvent{DialogCode::None, start_button, start_button == 0 ? start_field : 0};
    if (w == nullptr) {
        term_.read_event();
        return;
    }
    Button* focus_button = nullptr;
    Field* focus_field = nullptr;
    if (start_button >= 1 && start_button <= kMaxButtons &&
        w->buttons[static_cast<std::size_t>(start_button)].open) {
        focus_button = &w->buttons[static_cast<std::size_t>(start_button)];
    } else if (start_button == 0 && start_field >= 1 && start_field <= kMaxFields &&
               w->fields[static_cast<std::size_t>(start_field)].open) {
        focus_field = &w->fields[static_cast<std::size_t>(start_field)];
    }
    redraw_dialog(*w, focus_button, focus_field);

    const InputEvent event = term_.read_event();
    if (const Key* k = std::get_if<Key>(&event)) {
        event_.code = dialog_key(*k, focus_button, focus_field);
    } else if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
        event_.code = mouse_event(*w, *m);
        if (event_.code == DialogCode::Field) {
            focus_field = &w->fields[static_cast<std::size_t>(event_.field)];
            focus_button = nullptr;
        }
    }
    redraw_dialog(*w, focus_button, focus_field);
}

}  // namespace yagi
