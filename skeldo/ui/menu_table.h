#pragma once
// SKELDO's menu bar as data: every title and item with its text, access-key
// position and state for the current run state, the command each item runs,
// and the shortcut keys bound to items.
#include <string>
#include <vector>

#include "common/ui/menu_table.h"
#include "skeldo/core/taper_table.h"
#include "skeldo/ui/help_topics.h"

namespace skeldo {

// Item states as the menu bar takes them.
constexpr int kGreyed = yagi::kItemGreyed;
constexpr int kEnabled = yagi::kItemEnabled;
constexpr int kChecked = yagi::kItemChecked;

// What the item states and shortcut keys depend on.
struct MenuConditions {
    bool results = false;  // Print Results and Save Results
    char units = 'I';      // the checked Units item
    Algorithm algorithm = Algorithm::Original;
    int mount_item = 1;  // the checked Mount item
    FileType file_type = FileType::None;
    bool design = false;  // N > 0
    Help help_context = Help::None;
    // How the previous build left F8 (Cylindrical to Taper) and F2 (Taper to
    // Cylindrical): kept while the file type says nothing about them.
    bool f8_bound = false;
    bool f2_bound = false;
};

class SkeldoProgram;

// What a menu item does: one command of the program, run to completion.
using Command = void (*)(SkeldoProgram&);

using MenuEntry = yagi::MenuEntry<Command>;
using HotKey = yagi::HotKey;

enum Menu : int {
    kFilesMenu = 1,
    kOptionsMenu = 2,
    kAlgorithmMenu = 3,
    kUnitsMenu = 4,
    kMountMenu = 5,
    kHelpMenu = 6
};

std::vector<MenuEntry> menu_entries(const MenuConditions& c);

// The command of a menu item, nullptr when it has none.
Command menu_command(int menu, int item);

// The keys bound at a menu build. F8 and F2 follow the file type, and where it
// says nothing about them they stay as `c` says the previous build left them.
std::vector<HotKey> hot_keys(const MenuConditions& c);

// Whether F8 and F2 are bound after a build under `c`.
bool f8_bound_after(const MenuConditions& c);
bool f2_bound_after(const MenuConditions& c);

}  // namespace skeldo
