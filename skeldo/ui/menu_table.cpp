#include "skeldo/ui/menu_table.h"

#include "skeldo/ui/program.h"

namespace skeldo {

namespace {

using P = SkeldoProgram;

constexpr auto when = yagi::enabled_when;
constexpr auto checked = yagi::checked_when;

void files_menu(std::vector<MenuEntry>& m) {
    m.insert(
        m.end(),
        {
            {kFilesMenu, 0, "Files", 1, kEnabled},
            {kFilesMenu, 1, "Load ARGELON File      F7", 1, kEnabled,
             [](P& p) { p.load_design_file(FileType::Inp); }},
            {kFilesMenu, 2, "Load YO File      F4", 6, kEnabled,
             [](P& p) { p.load_design_file(FileType::Yag); }},
            {kFilesMenu, 3, "Save              F5", 1, kEnabled, [](P& p) { p.save(); }},
            {kFilesMenu, 4, "Save as ARGELON        F3", 9, kEnabled,
             [](P& p) { p.save_as_argelon(); }},
            {kFilesMenu, 5, "Save as YO        F9", 9, kEnabled, [](P& p) { p.save_as_yo(); }},
            {kFilesMenu, 6, "Change Directory  F6", 8, kEnabled,
             [](P& p) { p.change_directory(); }},
            {kFilesMenu, 7, "New              F10", 1, kEnabled, [](P& p) { p.new_command(); }},
            {kFilesMenu, 8, "-", 1, kEnabled},
            {kFilesMenu, 9, "Exit          Ctrl-X", 2, kEnabled,
             [](P& p) { p.state().exit_requested = true; }},
        });
}

void options_menu(std::vector<MenuEntry>& m, const MenuConditions& c) {
    m.insert(m.end(), {
                          {kOptionsMenu, 0, "Options", 1, kEnabled},
                          {kOptionsMenu, 1, "Taper to Cylindrical F2", 1, kEnabled,
                           [](P& p) { p.taper_to_cylindrical(); }},
                          {kOptionsMenu, 2, "Cylindrical to Taper F8", 1, kEnabled,
                           [](P& p) { p.cylindrical_to_taper(); }},
                          {kOptionsMenu, 3, "Print Results       F10", 1, when(c.results),
                           [](P& p) { p.print_results(); }},
                          {kOptionsMenu, 4, "Save  Results", 1, when(c.results),
                           [](P& p) { p.save_results(); }},
                      });
}

void choice_menus(std::vector<MenuEntry>& m, const MenuConditions& c) {
    const bool original = c.algorithm == Algorithm::Original;
    m.insert(m.end(), {
                          {kAlgorithmMenu, 0, "Algorithm", 1, kEnabled},
                          {kAlgorithmMenu, 1, "Original W2PV", 1, checked(original),
                           [](P& p) { p.choose_algorithm(Algorithm::Original); }},
                          {kAlgorithmMenu, 2, "Modified W2PV", 1, checked(!original),
                           [](P& p) { p.choose_algorithm(Algorithm::Modified); }},
                          {kUnitsMenu, 0, "Units", 1, kEnabled},
                          {kUnitsMenu, 1, "Inches / Inches", 1, checked(c.units == 'I'),
                           [](P& p) { p.choose_units('I'); }},
                          {kUnitsMenu, 2, "Meters / Cm.", 1, checked(c.units == 'M'),
                           [](P& p) { p.choose_units('M'); }},
                          {kUnitsMenu, 3, "Feet / Inches", 1, checked(c.units == 'E'),
                           [](P& p) { p.choose_units('E'); }},
                          {kUnitsMenu, 4, "Cm. / Cm.", 1, checked(c.units == 'C'),
                           [](P& p) { p.choose_units('C'); }},
                          {kMountMenu, 0, "Mount", 1, kEnabled},
                          {kMountMenu, 1, "No Boom", 1, checked(c.mount_item == 1),
                           [](P& p) { p.choose_mounting(1); }},
                          {kMountMenu, 2, "Plate", 1, checked(c.mount_item == 2),
                           [](P& p) { p.choose_mounting(2); }},
                          {kMountMenu, 3, "Through Boom ", 1, checked(c.mount_item == 3),
                           [](P& p) { p.choose_mounting(3); }},
                      });
}

void help_menu(std::vector<MenuEntry>& m) {
    m.insert(
        m.end(),
        {
            {kHelpMenu, 0, "Help", 1, kEnabled},
            {kHelpMenu, 1, "Using SKELDO 7.0", 1, kEnabled,
             [](P& p) { p.show_help(Help::UsingSkeldo); }},
            {kHelpMenu, 2, "Yagi Elements", 1, kEnabled, [](P& p) { p.show_help(Help::Elements); }},
            {kHelpMenu, 3, "File Management", 1, kEnabled, [](P& p) { p.show_help(Help::Files); }},
            {kHelpMenu, 4, "Mounting Plates", 1, kEnabled,
             [](P& p) { p.show_help(Help::Mounting); }},
            {kHelpMenu, 5, "Cylindrical to Taper", 1, kEnabled,
             [](P& p) { p.show_help(Help::CylindricalToTaper); }},
            {kHelpMenu, 6, "Taper to Cylindrical", 1, kEnabled,
             [](P& p) { p.show_help(Help::TaperToCylindrical); }},
            {kHelpMenu, 7, "Units", 2, kEnabled, [](P& p) { p.show_help(Help::Units); }},
        });
}

}  // namespace

std::vector<MenuEntry> menu_entries(const MenuConditions& c) {
    std::vector<MenuEntry> m;
    files_menu(m);
    options_menu(m, c);
    choice_menus(m, c);
    help_menu(m);
    return m;
}

Command menu_command(int menu, int item) {
    return yagi::command_at(menu_entries(MenuConditions{}), menu, item);
}

bool f8_bound_after(const MenuConditions& c) {
    switch (c.file_type) {
        case FileType::Inp:
            return true;
        case FileType::Yag:
            return false;
        case FileType::None:
            break;
    }
    return c.f8_bound;
}

bool f2_bound_after(const MenuConditions& c) {
    return c.file_type == FileType::Yag || c.f2_bound;
}

std::vector<HotKey> hot_keys(const MenuConditions& c) {
    using yagi::keys::function_key;
    std::vector<HotKey> k = {
        {function_key(7), kFilesMenu, 1},    {function_key(4), kFilesMenu, 2},
        {function_key(6), kFilesMenu, 6},    {function_key(10), kFilesMenu, 7},
        {yagi::keys::kCtrlX, kFilesMenu, 9},
    };
    if (f8_bound_after(c)) {
        k.push_back({function_key(8), kOptionsMenu, 2});
    }
    if (f2_bound_after(c)) {
        k.push_back({function_key(2), kOptionsMenu, 1});
    }
    const bool unsaved_design = c.file_type == FileType::None && c.design;
    if (c.file_type == FileType::Inp || unsaved_design) {
        k.push_back({function_key(9), kFilesMenu, 5});
    }
    if (c.file_type == FileType::Yag || unsaved_design) {
        k.push_back({function_key(3), kFilesMenu, 4});
    }
    if (unsaved_design) {
        k.push_back({function_key(5), kFilesMenu, 3});
    }
    if (help_page(c.help_context) != nullptr) {
        k.push_back({function_key(1), kHelpMenu, static_cast<int>(c.help_context)});
    }
    return k;
}

}  // namespace skeldo
