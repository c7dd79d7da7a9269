// The menu bar on row 1: titles, pull-downs, access keys, check marks,
// shortcut keys and the main loop's key reader.
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/toolkit/toolkit.h"

namespace yagi {

namespace {

// Keeps only the low four bits, so any int maps into 0..15: for example 18 becomes 2 and -1
// becomes 15.
std::uint8_t colour(int c) {
    return static_cast<std::uint8_t>(c & 15);
}

// Only code points below 128 go through std::toupper, so access-key matching ignores case for
// ASCII letters only; any other character must match exactly.
char32_t upper(char32_t c) {
    return c < 128 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
}

// Item 0 is the title, so items run 0..kMaxItems while menus run 1..kMaxMenus; index 0 of menus_
// is never used. A bad slot throws std::out_of_range instead of being clamped.
void check_slot(int menu, int item) {
    if (menu < 1 || menu > Toolkit::kMaxMenus || item < 0 || item > Toolkit::kMaxItems) {
        throw std::out_of_range("menu 1-10, item 0-20");
    }
}

}  // namespace

// Every menu returns to its default state: all items absent and column 0, so nothing shows on the
// bar until titles are set and menu_preprocess runs. The colours are kept.
void Toolkit::menu_init() {
    menus_ = {};
    shortcuts_.clear();
    chosen_menu_ = chosen_item_ = 0;
    pending_ = false;
}

void Toolkit::menu_colours(int fore, int back, int access_fore, int greyed_fore, int selected_fore,
                           int selected_back, int selected_access_fore) {
    // The order fixes the indexes draw_title and draw_pulldown read: 0 fore, 1 back, 2 access
    // fore, 3 greyed fore, 4 selected fore, 5 selected back, 6 selected access fore.
    menu_colours_ = {
        fore & 15,          back & 15,          access_fore & 15,         greyed_fore & 15,
        selected_fore & 15, selected_back & 15, selected_access_fore & 15};
}

void Toolkit::menu_set_item(int menu, int item, int state, std::string_view text,
                            int access_position) {
    check_slot(menu, item);
    MenuItem& it = menus_[static_cast<std::size_t>(menu)].items[static_cast<std::size_t>(item)];
    it.state = state;
    it.text = std::string(text);
    // The title's bar column is not recomputed here; a new or renamed title needs menu_preprocess
    // before it is placed or hit-tested.
    it.access = access_position;
}

void Toolkit::menu_item_state(int menu, int item, int state) {
    check_slot(menu, item);
    menus_[static_cast<std::size_t>(menu)].items[static_cast<std::size_t>(item)].state = state;
}

int Toolkit::menu_item_state(int menu, int item) const {
    check_slot(menu, item);
    return menus_[static_cast<std::size_t>(menu)].items[static_cast<std::size_t>(item)].state;
}

void Toolkit::shortcut_key_set(Key key, int menu, int item) {
    check_slot(menu, item);
    // Any earlier binding of this item is removed first, so an item holds at most one key. Passing
    // keys::kNone therefore just unbinds it. Because the removal happens before the limit check,
    // rebinding an item still succeeds when all 25 slots are full. The same key bound to two items
    // is kept twice; shortcut_for takes the first usable one.
    std::erase_if(shortcuts_, [&](const Shortcut& s) { return s.menu == menu && s.item == item; });
    if (key == keys::kNone)
        return;
    if (static_cast<int>(shortcuts_.size()) >= kMaxShortcuts) {
        throw std::length_error("more than 25 shortcut keys");
    }
    shortcuts_.push_back(Shortcut{key, menu, item});
}

void Toolkit::menu_preprocess() {
    // Titles are laid out left to right from column 2, each taking its text length plus the two
    // blanks draw_title puts around it. For example, "File" and "Edit" get columns 2 and 8. An
    // absent or empty title gets column 0, which every other function reads as "not on the bar",
    // and takes no space.
    int col = 2;
    for (int m = 1; m <= kMaxMenus; ++m) {
        Menu& menu = menus_[static_cast<std::size_t>(m)];
        const MenuItem& title = menu.items[0];
        if (title.state == kItemAbsent || title.text.empty()) {
            menu.column = 0;
            continue;
        }
        menu.column = col;
        col += text_length(title.text) + 2;
    }
}

int Toolkit::menu_title_column(int menu) const {
    // Out-of-range menus give 0 here instead of throwing like check_slot.
    if (menu < 1 || menu > kMaxMenus)
        return 0;
    return menus_[static_cast<std::size_t>(menu)].column;
}

void Toolkit::draw_menu_text(int row, int col, const std::string& text, int access, int fore,
                             int back, int access_fore) {
    // Text is decoded to code points, so one multi-byte UTF-8 character fills one cell. `access`
    // counts from 1: character i is drawn in access_fore when i + 1 == access, so 0 marks no
    // character. Drawing stops at the screen edge.
    const std::u32string chars = decode_utf8(text);
    Screen& s = screen();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const int c = col + static_cast<int>(i);
        if (!Screen::inside(row, c))
            break;
        const int fg = static_cast<int>(i) + 1 == access ? access_fore : fore;
        s.at(row, c) = Cell{chars[i], colour(fg), colour(back)};
    }
}

void Toolkit::draw_title(int menu, bool selected) {
    const Menu& m = menus_[static_cast<std::size_t>(menu)];
    if (m.column == 0)
        return;
    const MenuItem& t = m.items[0];
    const auto& c = menu_colours_;
    // Selected wins over greyed for the fore colour here, while draw_pulldown lets greyed win. A
    // greyed title draws its access letter in the greyed colour.
    const bool greyed = t.state == kItemGreyed;
    const int fore = selected ? c[4] : greyed ? c[3] : c[0];
    const int back = selected ? c[5] : c[1];
    const int access_fore = greyed ? fore : selected ? c[6] : c[2];
    // The leading blank shifts every character one cell right, so the access position moves by one
    // as well.
    draw_menu_text(1, m.column, " " + t.text + " ", t.access > 0 ? t.access + 1 : 0, fore, back,
                   access_fore);
}

void Toolkit::menu_show() {
    // The whole of row 1 is blanked in bar colours first, so old titles beyond the current layout
    // disappear. draw_title skips menus with column 0.
    screen().fill(1, 1, 1, kScreenCols, U' ', colour(menu_colours_[0]), colour(menu_colours_[1]));
    for (int m = 1; m <= kMaxMenus; ++m)
        draw_title(m, false);
}

bool Toolkit::title_enabled(int menu) const {
    if (menu < 1 || menu > kMaxMenus)
        return false;
    const Menu& m = menus_[static_cast<std::size_t>(menu)];
    // The title must be on the bar and have state enabled or checked (>= kItemEnabled); greyed (0)
    // and absent (-1) titles fail.
    return m.column != 0 && m.items[0].state >= kItemEnabled;
}

bool Toolkit::item_selectable(int menu, int item) const {
    if (menu < 1 || menu > kMaxMenus || item < 1 || item > kMaxItems)
        return false;
    const MenuItem& it =
        menus_[static_cast<std::size_t>(menu)].items[static_cast<std::size_t>(item)];
    // Titles (item 0) and "-" separators are never selectable, whatever their state.
    return it.state >= kItemEnabled && it.text != "-";
}

int Toolkit::menu_at_column(int col) const {
    for (int m = 1; m <= kMaxMenus; ++m) {
        const Menu& menu = menus_[static_cast<std::size_t>(m)];
        if (menu.column == 0)
            continue;
        // A title covers its text length plus 2 cells from its column; for example, "File" at
        // column 2 covers columns 2..7. A click between or after titles gives 0.
        const int len = text_length(menu.items[0].text) + 2;
        if (col >= menu.column && col < menu.column + len)
            return m;
    }
    return 0;
}

int Toolkit::menu_for_access(char letter) const {
    for (int m = 1; m <= kMaxMenus; ++m) {
        const Menu& menu = menus_[static_cast<std::size_t>(m)];
        const MenuItem& t = menu.items[0];
        // The first menu in index order whose access character matches wins. An access position
        // beyond the text is ignored. Whether the title is enabled is left to the callers.
        if (menu.column == 0 || t.access < 1)
            continue;
        const std::u32string chars = decode_utf8(t.text);
        if (static_cast<std::size_t>(t.access) <= chars.size() &&
            upper(chars[static_cast<std::size_t>(t.access - 1)]) ==
                upper(static_cast<char32_t>(letter))) {
            return m;
        }
    }
    return 0;
}

int Toolkit::next_menu(int menu, int step) const {
    for (int i = 1; i <= kMaxMenus; ++i) {
        // The outer modulo pair keeps negative steps in range: from menu 1 with step -1, ((0 - 1)
        // % 10 + 10) % 10 + 1 gives 10. At i == kMaxMenus the candidate is `menu` itself, so it is
        // found again when no other title is enabled. From menu 0 with step 1 (F12), the search
        // starts at menu 1.
        const int m = ((menu - 1 + step * i) % kMaxMenus + kMaxMenus) % kMaxMenus + 1;
        if (title_enabled(m))
            return m;
    }
    return menu;
}

Toolkit::Rect Toolkit::pulldown_rect(int menu) const {
    const Menu& m = menus_[static_cast<std::size_t>(menu)];
    int rows = 0;
    int width = 0;
    // Every present item takes a row, separators and greyed items included, matching the rows
    // open_pulldown and draw_pulldown use.
    for (int i = 1; i <= kMaxItems; ++i) {
        const MenuItem& it = m.items[static_cast<std::size_t>(i)];
        if (it.state == kItemAbsent)
            continue;
        ++rows;
        width = std::max(width, text_length(it.text));
    }
    width += 3;  // check-mark column in front, a blank on each side of the text
    int col1 = m.column + 1;
    // The box starts one column right of its title but is pushed left so it ends before the last
    // screen column, and never starts left of column 2. Rows start at 3, below the frame row 2
    // under the bar. An empty menu still gets one row. For example, two items of 5 and 12
    // characters give width 15 and rows 3..4.
    if (col1 + width > kScreenCols - 1)
        col1 = kScreenCols - 1 - width;
    return Rect{3, std::max(col1, 2), 2 + std::max(rows, 1), std::max(col1, 2) + width - 1};
}

void Toolkit::draw_pulldown(int menu, int selected) {
    const Menu& m = menus_[static_cast<std::size_t>(menu)];
    const Rect r = pulldown_rect(menu);
    const Window* w = top_window();
    const auto& c = menu_colours_;
    int row = r.row1;
    // `row` advances only for present items, keeping each drawn row aligned with the index
    // pulldown_click computes. Separators use the top window, which is the pull-down box run_menu
    // opened.
    for (int i = 1; i <= kMaxItems; ++i) {
        const MenuItem& it = m.items[static_cast<std::size_t>(i)];
        if (it.state == kItemAbsent)
            continue;
        if (it.text == "-") {
            draw_separator(*w, row++);
            continue;
        }
        const bool sel = i == selected;
        const bool greyed = it.state == kItemGreyed;
        // Greyed wins over selected here, so a greyed item never looks selected.
        const int fore = greyed ? c[3] : sel ? c[4] : c[0];
        const int back = sel ? c[5] : c[1];
        const int access_fore = greyed ? fore : sel ? c[6] : c[2];
        // The fill supplies the first column (the check mark's place) and the trailing blank; the
        // text starts one cell in.
        screen().fill(row, r.col1, row, r.col2, U' ', colour(fore), colour(back));
        if (it.state == kItemChecked) {
            screen().at(row, r.col1) = Cell{pc_char(kCheckMark), colour(fore), colour(back)};
        }
        draw_menu_text(row, r.col1 + 1, it.text, it.access, fore, back, access_fore);
        ++row;
    }
}

const Toolkit::Shortcut* Toolkit::shortcut_for(const Key& k) const {
    for (const Shortcut& s : shortcuts_) {
        // Bindings are tried in the order they were set. A binding whose title is disabled or
        // whose item cannot be chosen is passed over, so a later binding of the same key can still
        // match.
        if (s.key == k && title_enabled(s.menu) && item_selectable(s.menu, s.item))
            return &s;
    }
    return nullptr;
}

void Toolkit::choose(int menu, int item) {
    chosen_menu_ = menu;
    chosen_item_ = item;
    // The choice stays pending until menu_check reads the menu or the item.
    pending_ = true;
}

Toolkit::Pulldown Toolkit::open_pulldown(int menu) const {
    Pulldown p;
    p.menu = menu;
    // rows[k] is the item shown on row k of the box, counting absent items out.
    for (int i = 1; i <= kMaxItems; ++i) {
        if (menus_[static_cast<std::size_t>(menu)].items[static_cast<std::size_t>(i)].state !=
            kItemAbsent) {
            p.rows.push_back(i);
        }
    }
    // The initial selection is the first row that can be chosen, or -1 when none can, for example
    // when every item is greyed or a separator.
    for (int k = 0; k < static_cast<int>(p.rows.size()) && p.sel < 0; ++k) {
        if (item_selectable(menu, p.rows[static_cast<std::size_t>(k)]))
            p.sel = k;
    }
    return p;
}

void Toolkit::move_selection(Pulldown& p, int step) const {
    if (p.sel < 0)
        return;
    const int n = static_cast<int>(p.rows.size());
    for (int k = 1; k <= n; ++k) {
        // Candidates wrap around and skip rows that cannot be chosen. With n = 4, sel = 0 and step
        // -1, the first candidate is ((-1) % 4 + 4) % 4 = 3. At k == n the candidate is sel
        // itself, so a lone selectable row stays selected.
        const int cand = ((p.sel + step * k) % n + n) % n;
        if (item_selectable(p.menu, p.rows[static_cast<std::size_t>(cand)])) {
            p.sel = cand;
            return;
        }
    }
}

int Toolkit::item_for_access(const Pulldown& p, char32_t ch) const {
    for (int item : p.rows) {
        const MenuItem& it =
            menus_[static_cast<std::size_t>(p.menu)].items[static_cast<std::size_t>(item)];
        const std::u32string chars = decode_utf8(it.text);
        // The first selectable item in row order whose access character matches wins. Items with
        // no access position or one beyond their text never match.
        if (it.access >= 1 && static_cast<std::size_t>(it.access) <= chars.size() &&
            upper(chars[static_cast<std::size_t>(it.access - 1)]) == upper(ch) &&
            item_selectable(p.menu, item)) {
            return item;
        }
    }
    return 0;
}

Toolkit::MenuStep Toolkit::pulldown_key(Pulldown& p, const Key& k) const {
    // Escape and F12 close the bar. Enter and Space do nothing when no row can be chosen. Left and
    // Right stay put when no other title is enabled. Alt+letter only switches to a different
    // enabled menu. Plain characters pick an item by access key, and other extended keys are
    // ignored.
    if (k == keys::kEscape || k == keys::kF12)
        return {MenuStep::Close};
    if (k == keys::kEnter || k == keys::kSpace) {
        if (p.sel < 0)
            return {MenuStep::Stay};
        return {MenuStep::Chosen, p.rows[static_cast<std::size_t>(p.sel)]};
    }
    if (k == keys::kDown) {
        move_selection(p, 1);
    } else if (k == keys::kUp) {
        move_selection(p, -1);
    } else if (k == keys::kLeft || k == keys::kRight) {
        const int next = next_menu(p.menu, k == keys::kRight ? 1 : -1);
        if (next != p.menu)
            return {MenuStep::Open, next};
    } else if (is_alt_key(k)) {
        const int m = menu_for_access(alt_key_char(k.scan));
        if (m != 0 && m != p.menu && title_enabled(m))
            return {MenuStep::Open, m};
    } else if (!k.extended()) {
        const int item = item_for_access(p, k.ch);
        if (item != 0)
            return {MenuStep::Chosen, item};
    }
    return {MenuStep::Stay};
}

Toolkit::MenuStep Toolkit::pulldown_click(const Pulldown& p, const MouseEvent& m) const {
    // Any event without the left button, such as a move, leaves the box open.
    if (m.right)
        return {MenuStep::Close};
    if (!m.left)
        return {MenuStep::Stay};
    // On the bar, a click on another enabled title switches menus; a click on the current title or
    // on empty bar space closes the bar.
    if (m.row == 1) {
        const int other = menu_at_column(m.col);
        if (other != 0 && other != p.menu && title_enabled(other))
            return {MenuStep::Open, other};
        return {MenuStep::Close};
    }
    const Rect r = pulldown_rect(p.menu);
    // The side frame columns count as inside, so a click there stays open. The top and bottom
    // frame rows fall outside and close the bar. Row k maps to rows[k] exactly as draw_pulldown
    // laid them out.
    if (m.row >= r.row1 && m.row <= r.row2 && m.col >= r.col1 - 1 && m.col <= r.col2 + 1) {
        const int k = m.row - r.row1;
        if (k < static_cast<int>(p.rows.size()) &&
            item_selectable(p.menu, p.rows[static_cast<std::size_t>(k)])) {
            return {MenuStep::Chosen, p.rows[static_cast<std::size_t>(k)]};
        }
        return {MenuStep::Stay};
    }
    return {MenuStep::Close};
}

int Toolkit::run_menu(int menu) {
    // Each pass opens one pull-down. Open moves to another menu, Close ends with 0, and Chosen
    // records the choice and returns its menu. The Closer's destructor removes the box whenever
    // the pass ends, by return or exception too, giving back the screen before the next box opens.
    int current = menu;
    while (current != 0) {
        const auto& c = menu_colours_;
        WindowStyle style;
        // The box takes the bar colours so its frame and interior match the pull-down rows.
        style.text_fore = style.frame_fore = c[0];
        style.text_back = style.frame_back = c[1];
        style.highlight = c[4];
        Window* w = open_window(0, pulldown_rect(current), style, "");
        struct Closer {
            Toolkit* tk;
            Window* w;
            ~Closer() { tk->discard_window(w); }
        } closer{this, w};
        draw_title(current, true);
        Pulldown p = open_pulldown(current);
        MenuStep step;
        // A default MenuStep is Stay; events that are neither key nor mouse leave it so, and the
        // loop reads again.
        while (step.kind == MenuStep::Stay) {
            // Redrawn after every event so selection changes show.
            draw_pulldown(current, p.sel >= 0 ? p.rows[static_cast<std::size_t>(p.sel)] : 0);
            term_.show_cursor(false);
            const InputEvent event = term_.read_event();
            if (const Key* k = std::get_if<Key>(&event)) {
                // A shortcut key works in an open pull-down too: its item is chosen.
                if (const Shortcut* s = shortcut_for(*k);
                    s != nullptr && (k->extended() || k->ch < 32)) {
                    draw_title(current, false);
                    choose(s->menu, s->item);
                    return s->menu;
                }
                step = pulldown_key(p, *k);
            } else if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
                step = pulldown_click(p, *m);
            }
        }
        // The title loses its highlight before choosing or switching, so the next menu's title is
        // the only one shown selected.
        draw_title(current, false);
        if (step.kind == MenuStep::Chosen) {
            choose(current, step.value);
            return current;
        }
        current = step.kind == MenuStep::Open ? step.value : 0;
    }
    return 0;
}

Key Toolkit::menu_inkey() {
    const InputEvent event = term_.read_event();
    if (const Key* k = std::get_if<Key>(&event)) {
        // The key is returned even when it opened the bar, so the caller sees the Alt or F12 key
        // too; a choice made in the bar shows through menu_check. title_enabled(0) is false, so an
        // Alt+letter matching no title does nothing.
        if (is_alt_key(*k)) {
            const int m = menu_for_access(alt_key_char(k->scan));
            if (title_enabled(m))
                run_menu(m);
        } else if (*k == keys::kF12) {
            const int m = next_menu(0, 1);
            if (title_enabled(m))
                run_menu(m);
        } else if (const Shortcut* s = shortcut_for(*k)) {
            choose(s->menu, s->item);
        }
        return *k;
    }
    if (const MouseEvent* m = std::get_if<MouseEvent>(&event)) {
        // Only a left click on row 1 acts; every mouse event returns an empty Key.
        if (m->left && m->row == 1) {
            const int menu = menu_at_column(m->col);
            if (title_enabled(menu))
                run_menu(menu);
        }
    }
    return Key{};
}

int Toolkit::menu_check(MenuCheck what) {
    // Reading Menu or Item clears the pending flag but keeps the chosen values, so a caller can
    // check Pending and then read both. Reading Pending changes nothing.
    switch (what) {
        case MenuCheck::Menu:
            pending_ = false;
            return chosen_menu_;
        case MenuCheck::Item:
            pending_ = false;
            return chosen_item_;
        case MenuCheck::Pending:
            return pending_ ? 1 : 0;
        default:
            return 0;
    }
}

}  // namespace yagi
