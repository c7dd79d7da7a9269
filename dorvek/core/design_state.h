#pragma once
// DORVEK's design state: the entries of the prompts, the menu selections, and
// the design computed from them (placement and element lengths), which the
// report, the print-out and the design file show.
#include <optional>
#include <string>

#include "dorvek/core/element_lengths.h"
#include "dorvek/core/mounting.h"
#include "dorvek/core/placement.h"
#include "dorvek/core/units.h"

namespace dorvek {

enum class DesignMode { BoomLength, MinimumGain };

// What a design is computed from; lengths in wavelengths.
struct DesignInputs {
    double frequency = 0.0;  // MHz
    Units units = Units::Inches;
    Mounting mounting = Mounting::Boomless;
    double target_gain = 0.0;       // G_d (dBd), from the boom length or the gain entered
    double boom_length = 0.0;       // L as entered, or as the gain requires
    double boom_diameter = 0.0;     // Db; used only when the elements pass through the boom
    double element_diameter = 0.0;  // d, of every parasitic element
};

// A finished design. It keeps the units and mounting it was made with: later
// menu choices do not change it.
struct Design {
    DesignInputs inputs;
    Placement placement;
    ElementLengths lengths;

    int directors() const { return placement.directors; }
    int element_count() const { return placement.directors + 2; }
};

// Places the directors and gives every element its length.
Design compute_design(const DesignInputs& inputs);

// The last accepted text of each prompt; they seed the next design's prompts.
struct LastEntries {
    std::string gain;
    std::string boom_length;
    std::string boom_diameter;
    std::string element_diameter;
};

struct DesignState {
    double frequency = 0.0;
    DesignMode mode = DesignMode::BoomLength;
    Units units = Units::Inches;             // the Units menu
    Mounting mounting = Mounting::Boomless;  // the Mounting menu
    double target_gain = 0.0;
    double boom_length = 0.0;
    double boom_diameter = 0.0;
    double element_diameter = 0.0;
    LastEntries last;
    std::optional<Design> design;  // present once a design's report has been built
};

// A new design starts: the previous one no longer exists.
void start_design(DesignState& state, DesignMode mode);
// The inputs as the prompts left them in the state.
DesignInputs design_inputs(const DesignState& state);
// Computes the design from the state's entries and keeps it.
const Design& finish_design(DesignState& state);

// Print Results needs a design.
bool can_print(const DesignState& state);
// Saving needs a boomless design made in inches or centimetres: the design
// file holds uncorrected lengths in one of those units.
bool can_save(const Design& design);
bool can_save(const DesignState& state);

}  // namespace dorvek
