#pragma once
// ARGELON's menu bar as data: every title and item with its text, access-key
// position and state for the current run state, and the hot keys bound to items.
#include <string>
#include <vector>

#include "argelon/ui/help_topics.h"
#include "common/ui/menu_table.h"

namespace argelon {

// Item states as the menu bar takes them.
constexpr int kAbsent = yagi::kItemAbsent;
constexpr int kGreyed = yagi::kItemGreyed;
constexpr int kEnabled = yagi::kItemEnabled;
constexpr int kChecked = yagi::kItemChecked;

// What the item states depend on.
struct MenuConditions {
    bool design = false;      // a design exists (N > 0)
    bool named = false;       // the design has a file name
    bool graphics = false;    // the display has a graphics mode
    bool ega_vga = false;     // the graphics mode is one of 9 to 12
    bool swept = false;       // a sweep ended through its VSWR question
    bool full_sweep = false;  // ... and ran all its steps
    char units = 'E';         // units code in force (its item is checked)
    Help help_context = Help::UsingArgelon;
};

class ArgelonProgram;

// What a menu item does: one command of the program, run to completion.
using Command = void (*)(ArgelonProgram&);

using MenuEntry = yagi::MenuEntry<Command>;
using HotKey = yagi::HotKey;

// Menus and their items: Files, Options, Graphics, Maximize, Display, Units, Help.
enum Menu : int {
    kFilesMenu = 1,
    kOptionsMenu = 2,
    kGraphicsMenu = 3,
    kMaximizeMenu = 4,
    kDisplayMenu = 5,
    kUnitsMenu = 6,
    kHelpMenu = 7
};

std::vector<MenuEntry> menu_entries(const MenuConditions& c);

// The command of a menu item, nullptr when it has none.
Command menu_command(int menu, int item);

// Items bound to keys no keyboard produces are left out.
std::vector<HotKey> hot_keys(const MenuConditions& c);

}  // namespace argelon
