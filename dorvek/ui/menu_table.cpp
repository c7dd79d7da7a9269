#include "dorvek/ui/menu_table.h"

#include "dorvek/ui/program.h"

namespace dorvek {

namespace {

using P = DorvekProgram;

constexpr auto when = yagi::enabled_when;
constexpr auto checked = yagi::checked_when;

// A command after which the screen is rebuilt.
template <void (P::*Step)()>
After rebuilt(P& p) {
    (p.*Step)();
    return After::Rebuild;
}

std::vector<MenuEntry> options_menu(const MenuConditions& c) {
    return {
        {kOptionsMenu, 0, "Options", 1, yagi::kItemEnabled},
        {kOptionsMenu, kBoomLengthItem, "Design to Boom length    F2", 11, yagi::kItemEnabled,
         rebuilt<&P::design_to_boom_length>},
        {kOptionsMenu, kMinimumGainItem, "Design to Min. Gain      F3", 11, yagi::kItemEnabled,
         rebuilt<&P::design_to_minimum_gain>},
        {kOptionsMenu, kSaveItem, "Save to ARGELON File     F5", 1, when(c.can_save),
         [](P& p) { return p.save_as(); }},
        {kOptionsMenu, kChangeDirectoryItem, "Change Directory         F6", 1, yagi::kItemEnabled,
         rebuilt<&P::change_directory>},
        {kOptionsMenu, kPrintItem, "Print Results            F9", 1, when(c.can_print),
         rebuilt<&P::print_results>},
        {kOptionsMenu, 6, "-", 0, yagi::kItemEnabled},
        {kOptionsMenu, kExitItem, "Exit                 Ctrl-X", 2, yagi::kItemEnabled,
         rebuilt<&P::request_exit>},
    };
}

std::vector<MenuEntry> selection_menus(const MenuConditions& c) {
    return {
        {kDisplayMenu, 0, "Display", 1, yagi::kItemEnabled},
        {kDisplayMenu, 1, "Color", 1, checked(c.colour),
         [](P& p) { return p.choose_display(true); }},
        {kDisplayMenu, 2, "Monochrome", 1, checked(!c.colour),
         [](P& p) { return p.choose_display(false); }},

        {kUnitsMenu, 0, "Units", 1, yagi::kItemEnabled},
        {kUnitsMenu, 1, "In./In.", 1, checked(c.units == Units::Inches),
         [](P& p) { return p.choose_units(Units::Inches); }},
        {kUnitsMenu, 2, "Cm./Cm.", 1, checked(c.units == Units::Centimetres),
         [](P& p) { return p.choose_units(Units::Centimetres); }},
        {kUnitsMenu, 3, "Wavelengths", 1, checked(c.units == Units::Wavelengths),
         [](P& p) { return p.choose_units(Units::Wavelengths); }},

        {kMountingMenu, 0, "Mounting", 1, yagi::kItemEnabled},
        {kMountingMenu, 1, "Boomless", 1, checked(c.mounting == Mounting::Boomless),
         [](P& p) { return p.choose_mounting(Mounting::Boomless); }},
        {kMountingMenu, 2, "Through Boom (insulated)", 1,
         checked(c.mounting == Mounting::ThroughBoomInsulated),
         [](P& p) { return p.choose_mounting(Mounting::ThroughBoomInsulated); }},
        {kMountingMenu, 3, "Through Boom (uninsulated)", 2,
         checked(c.mounting == Mounting::ThroughBoomUninsulated),
         [](P& p) { return p.choose_mounting(Mounting::ThroughBoomUninsulated); }},
    };
}

std::vector<MenuEntry> help_menu() {
    // "Units" takes its second letter: the first is that of "Using This Program".
    return {
        {kHelpMenu, 0, "Help", 1, yagi::kItemEnabled},
        {kHelpMenu, 1, "Using This Program", 1, yagi::kItemEnabled,
         [](P& p) { return p.show_help(Help::UsingProgram); }},
        {kHelpMenu, 2, "Element Mounting", 1, yagi::kItemEnabled,
         [](P& p) { return p.show_help(Help::Mounting); }},
        {kHelpMenu, 3, "Units", 2, yagi::kItemEnabled,
         [](P& p) { return p.show_help(Help::Units); }},
        {kHelpMenu, 4, "Save to File", 1, yagi::kItemEnabled,
         [](P& p) { return p.show_help(Help::Saving); }},
    };
}

}  // namespace

std::vector<MenuEntry> menu_entries(const MenuConditions& c) {
    std::vector<MenuEntry> m = options_menu(c);
    const std::vector<MenuEntry> selections = selection_menus(c);
    const std::vector<MenuEntry> help = help_menu();
    m.insert(m.end(), selections.begin(), selections.end());
    m.insert(m.end(), help.begin(), help.end());
    return m;
}

Command menu_command(int menu, int item) {
    return yagi::command_at(menu_entries(MenuConditions{}), menu, item);
}

std::vector<HotKey> hot_keys(const MenuConditions& c) {
    using yagi::keys::function_key;
    std::vector<HotKey> k = {
        {function_key(2), kOptionsMenu, kBoomLengthItem},
        {function_key(3), kOptionsMenu, kMinimumGainItem},
        {function_key(6), kOptionsMenu, kChangeDirectoryItem},
        {yagi::keys::kCtrlX, kOptionsMenu, kExitItem},
    };
    if (c.can_save) {
        k.push_back({function_key(5), kOptionsMenu, kSaveItem});
    }
    if (c.can_print) {
        k.push_back({function_key(9), kOptionsMenu, kPrintItem});
    }
    return k;
}

}  // namespace dorvek
