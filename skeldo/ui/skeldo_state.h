#pragma once
// SKELDO's run state: the design (the taper table and what its files keep),
// where it came from, the menu choices that last for the run, the mounting
// values and the flags the menus follow. One object, owned by the program and
// passed to its commands.
#include <optional>
#include <string>

#include "skeldo/core/mounting.h"
#include "skeldo/core/taper_table.h"
#include "skeldo/ui/help_topics.h"

namespace skeldo {

// Screen colours, foreground on background.
struct Colours {
    int fore;
    int back;
};

struct SkeldoState {
    TaperTable table;
    YoHeader yo;
    FileType file_type = FileType::None;
    std::string current_name;     // file name with its extension, "" for none
    bool argelon_loaded = false;  // the design came from an ARGELON file

    bool colour = true;  // colour display, else the monochrome scheme
    Help help_context = Help::None;
    bool results = false;  // a conversion has results to print or save
    bool exit_requested = false;

    // The Mount menu: the choice (none after New until an item is chosen) and
    // the item its check mark stays on.
    std::optional<Mounting> mounting = Mounting::None;
    int mount_item = 1;
    PlateAlgorithm plate_algorithm = PlateAlgorithm::W2pv;
    Plate plate;                  // last values typed, diameter unit
    bool plate_section = false;   // the current conversion has a plate section
    double plate_diameter = 0.0;  // equivalent plate diameter, 0 = none
    double boom_diameter = 0.0;   // diameter unit

    bool default_diameter = false;  // the reference diameter question was answered YES
    int sections_in_progress = 0;   // the last element's section count

    // The F8 and F2 shortcuts stay as the last menu build left them while the
    // file type says nothing about them.
    bool f8_bound = false;
    bool f2_bound = false;

    bool has_design() const { return table.n > 0; }

    Colours normal() const { return {15, colour ? 1 : 0}; }
    Colours highlight() const { return colour ? Colours{4, 15} : Colours{0, 15}; }
    Colours inverse() const { return colour ? Colours{1, 15} : Colours{0, 15}; }
    static Colours prompt() { return {0, 15}; }

    // New: the design's texts, section lengths and results are cleared (the
    // section diameters stay), as are the boom, the mounting choice, the name
    // and the file marks; the units become feet / inches.
    void new_design();
    // A Mount menu choice: the check mark moves, the equivalent plate diameter
    // is forgotten and every kept section diameter is cleared.
    void choose_mounting(int item);
};

}  // namespace skeldo
