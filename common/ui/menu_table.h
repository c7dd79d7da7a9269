#pragma once
// A program's menu bar as data: every title and item with its text, access-key
// position, state and the command it runs, the hot keys bound to items, and
// the building of the bar from them.
#include <string>
#include <vector>

#include "platform/terminal/terminal.h"
#include "platform/toolkit/toolkit.h"

namespace yagi {

// One title (item 0), item or separator of the bar. `Command` is the
// program's own command type: a plain function on the program.
template <class Command>
struct MenuEntry {
    int menu;  // 1..10
    int item;  // 0 = title
    std::string text;
    int access;                 // position of the access key in the text (1-based)
    int state;                  // MenuState
    Command command = nullptr;  // none for titles and separators
};

// A key bound to a menu item.
struct HotKey {
    Key key;
    int menu;
    int item;
};

// The command of a menu item, nullptr when it has none.
template <class Command>
Command command_at(const std::vector<MenuEntry<Command>>& entries, int menu, int item) {
    for (const MenuEntry<Command>& e : entries) {
        if (e.menu == menu && e.item == item) {
            return e.command;
        }
    }
    return nullptr;
}

// The menu colours of the colour and of the monochrome scheme.
void set_menu_colours(Toolkit& tk, bool colour);

// Builds the bar afresh: every entry, then the hot keys, the scheme's menu
// colours, preprocessing. Showing it is the caller's.
template <class Command>
void build_menu_bar(Toolkit& tk, const std::vector<MenuEntry<Command>>& entries,
                    const std::vector<HotKey>& keys, bool colour) {
    tk.menu_init();
    for (const MenuEntry<Command>& e : entries) {
        tk.menu_set_item(e.menu, e.item, e.state, e.text, e.access);
    }
    for (const HotKey& h : keys) {
        tk.shortcut_key_set(h.key, h.menu, h.item);
    }
    set_menu_colours(tk, colour);
    tk.menu_preprocess();
}

// The state of an item enabled only while `condition` holds.
constexpr int enabled_when(bool condition) {
    return condition ? kItemEnabled : kItemGreyed;
}

// The state of a selection item: checked while `condition` holds.
constexpr int checked_when(bool condition) {
    return condition ? kItemChecked : kItemEnabled;
}

}  // namespace yagi
