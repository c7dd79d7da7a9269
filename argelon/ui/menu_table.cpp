#include "argelon/ui/menu_table.h"

#include "argelon/ui/program.h"

namespace argelon {

namespace {

using P = ArgelonProgram;

constexpr auto when = yagi::enabled_when;

}  // namespace

std::vector<MenuEntry> menu_entries(const MenuConditions& c) {
    std::vector<MenuEntry> m = {
        {kFilesMenu, 0, "Files", 1, kEnabled},
        {kFilesMenu, 1, "Load ARGELON File    F7", 1, kEnabled, [](P& p) { p.load_design(); }},
        {kFilesMenu, 2, "New Design           F3", 1, kEnabled, [](P& p) { p.new_design(); }},
        {kFilesMenu, 3, "Save                 F5", 1, when(c.named), [](P& p) { p.save_design(); }},
        {kFilesMenu, 4, "Save As              F6", 6, when(c.design),
         [](P& p) { p.save_design_as(); }},
        {kFilesMenu, 5, "Change Directory     F9", 8, kEnabled, [](P& p) { p.change_directory(); }},
        {kFilesMenu, 6, "-", 1, kEnabled},
        {kFilesMenu, 7, "Exit             Ctrl-X", 2, kEnabled,
         [](P& p) { p.state().done = true; }},

        {kOptionsMenu, 0, "Options", 1, when(c.design)},
        {kOptionsMenu, 1, "Gain & F/B vs. Freq. F2", 1, kEnabled,
         [](P& p) { p.frequency_sweep(); }},
        {kOptionsMenu, 2, "Edit Dimensions", 1, kEnabled, [](P& p) { p.edit_dimensions(); }},
        {kOptionsMenu, 3, "Print Results", 1, when(c.swept), [](P& p) { p.print_results(); }},
        {kOptionsMenu, 4, "Save Results", 1, when(c.swept), [](P& p) { p.save_results(); }},
        {kOptionsMenu, 5, "Scale Design", 1, kEnabled, [](P& p) { p.scale_design(); }},
        {kOptionsMenu, 6, "Change No. Elements", 1, kEnabled,
         [](P& p) { p.change_number_of_elements(); }},

        {kGraphicsMenu, 0, "Graphics", 1, when(c.design && c.graphics)},
        {kGraphicsMenu, 1, "Polar plot            F4", 1, kEnabled, [](P& p) { p.polar_plot(); }},
        {kGraphicsMenu, 2, "Linear plot           F8", 1, kEnabled, [](P& p) { p.linear_plot(); }},
        {kGraphicsMenu, 3, "3-Dimentional plot", 1, when(c.ega_vga),
         [](P& p) { p.three_d_plot(); }},
        {kGraphicsMenu, 4, "Smith Chart", 1, when(c.swept), [](P& p) { p.smith_chart(false); }},
        {kGraphicsMenu, 5, "Smith Chart (Normalized)", 7, when(c.swept),
         [](P& p) { p.smith_chart(true); }},
        {kGraphicsMenu, 6, "Graph of Results     F10", 1, when(c.full_sweep),
         [](P& p) { p.graph_of_results(); }},
        {kGraphicsMenu, 7, "Display Antenna", 1, kEnabled, [](P& p) { p.display_antenna(); }},

        {kMaximizeMenu, 0, "Maximize", 1, when(c.design)},
        {kMaximizeMenu, 1, "Gain vs. Element Length", 1, kEnabled, [](P& p) { p.maximize(1); }},
        {kMaximizeMenu, 2, "F/B vs. Element Length", 1, kEnabled, [](P& p) { p.maximize(2); }},
        {kMaximizeMenu, 3, "Gain vs.Element Position", 2, kEnabled, [](P& p) { p.maximize(3); }},
        {kMaximizeMenu, 4, "F/B vs Element Position", 3, kEnabled, [](P& p) { p.maximize(4); }},

        {kDisplayMenu, 0, "Display", 1, when(c.graphics)},
        {kDisplayMenu, 1, "Color", 1, kEnabled, [](P& p) { p.choose_display(1); }},
        {kDisplayMenu, 2, "Monochrome", 1, kEnabled, [](P& p) { p.choose_display(0); }},

        {kUnitsMenu, 0, "Units", 1, when(!c.design)},
        {kUnitsMenu, 1, "Feet / Inches", 1, c.units == 'E' ? kChecked : kEnabled,
         [](P& p) { p.choose_units(1); }},
        {kUnitsMenu, 2, "Meters / Cm.", 1, c.units == 'M' ? kChecked : kEnabled,
         [](P& p) { p.choose_units(2); }},
        {kUnitsMenu, 3, "Inches / Inches", 1, c.units == 'I' ? kChecked : kEnabled,
         [](P& p) { p.choose_units(3); }},
        {kUnitsMenu, 4, "Cm. / Cm.", 1, c.units == 'C' ? kChecked : kEnabled,
         [](P& p) { p.choose_units(4); }},

        {kHelpMenu, 0, "Help", 1, kEnabled},
        {kHelpMenu, 1, "General Yagi Performance", 9, kEnabled,
         [](P& p) { p.show_help(Help::General); }},
        {kHelpMenu, 2, "Impedance and VSWR", 1, kEnabled,
         [](P& p) { p.show_help(Help::Impedance); }},
        {kHelpMenu, 3, "Plots", 1, kEnabled, [](P& p) { p.show_help(Help::Plots); }},
        {kHelpMenu, 4, "Element Construction", 1, kEnabled,
         [](P& p) { p.show_help(Help::Elements); }},
        {kHelpMenu, 5, "Maximizing a Design", 1, kEnabled,
         [](P& p) { p.show_help(Help::Maximize); }},
        {kHelpMenu, 6, "Using ARGELON", 13, kEnabled,
         [](P& p) { p.show_help(Help::UsingArgelon); }},
        {kHelpMenu, 7, "File Management", 1, kEnabled, [](P& p) { p.show_help(Help::Files); }},
        {kHelpMenu, 8, "Display Selection", 1, kEnabled, [](P& p) { p.show_help(Help::Display); }},
        {kHelpMenu, 9, "Scaling a Design", 1, kEnabled, [](P& p) { p.show_help(Help::Scaling); }},
        {kHelpMenu, 10, "Use of Smith Chart", 1, kEnabled,
         [](P& p) { p.show_help(Help::SmithChart); }},
        {kHelpMenu, 11, "Graphic Display", 1, kEnabled, [](P& p) { p.show_help(Help::Graph); }},
    };
    return m;
}

Command menu_command(int menu, int item) {
    return yagi::command_at(menu_entries(MenuConditions{}), menu, item);
}

std::vector<HotKey> hot_keys(const MenuConditions& c) {
    using yagi::keys::function_key;
    std::vector<HotKey> k = {
        {function_key(7), kFilesMenu, 1},
        {function_key(3), kFilesMenu, 2},
        {function_key(9), kFilesMenu, 5},
        {yagi::keys::kCtrlX, kFilesMenu, 7},
    };
    if (c.named) {
        k.push_back({function_key(5), kFilesMenu, 3});
        k.push_back({function_key(6), kFilesMenu, 4});
    }
    if (c.design) {
        k.push_back({function_key(2), kOptionsMenu, 1});
        k.push_back({function_key(4), kGraphicsMenu, 1});
        k.push_back({function_key(8), kGraphicsMenu, 2});
        k.push_back({function_key(10), kGraphicsMenu, 6});
    }
    if (help_topic(c.help_context) != nullptr) {
        k.push_back({function_key(1), kHelpMenu, static_cast<int>(c.help_context)});
    }
    return k;
}

}  // namespace argelon
