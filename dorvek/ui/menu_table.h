#pragma once
// DORVEK's menu bar as data: every title and item with its text, access-key
// position, state for the current run state and command, and the shortcut keys
// bound to items.
#include <string>
#include <vector>

#include "common/ui/menu_table.h"
#include "dorvek/core/mounting.h"
#include "dorvek/core/units.h"

namespace dorvek {

// What the item states depend on.
struct MenuConditions {
    bool colour = true;  // the colour scheme is active
    Units units = Units::Inches;
    Mounting mounting = Mounting::Boomless;
    bool can_print = false;  // a design exists
    bool can_save = false;   // ... boomless, made in inches or centimetres
};

class DorvekProgram;

// What follows a command: the screen rebuilt (menus, cleared work area, status
// line), or left as the command left it.
enum class After { Rebuild, KeepScreen };

// What a menu item does: one command of the program, run to completion.
using Command = After (*)(DorvekProgram&);

using MenuEntry = yagi::MenuEntry<Command>;
using HotKey = yagi::HotKey;

enum Menu : int {
    kOptionsMenu = 1,
    kDisplayMenu = 2,
    kUnitsMenu = 3,
    kMountingMenu = 4,
    kHelpMenu = 5,
};

// Items of the Options menu.
enum OptionsItem : int {
    kBoomLengthItem = 1,
    kMinimumGainItem = 2,
    kSaveItem = 3,
    kChangeDirectoryItem = 4,
    kPrintItem = 5,
    kExitItem = 7,
};

std::vector<MenuEntry> menu_entries(const MenuConditions& c);

// The command of a menu item, nullptr when it has none.
Command menu_command(int menu, int item);

// F2, F3, F6 and Ctrl-X always; F5 and F9 only while their items are enabled.
std::vector<HotKey> hot_keys(const MenuConditions& c);

}  // namespace dorvek
