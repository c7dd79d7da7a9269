#include "dorvek/core/design_state.h"

namespace dorvek {

Design compute_design(const DesignInputs& inputs) {
    Design d;
    d.inputs = inputs;
    d.placement = place_directors(inputs.boom_length);
    d.lengths = element_lengths(d.placement.directors, inputs.element_diameter, inputs.mounting,
                                inputs.boom_diameter);
    return d;
}

void start_design(DesignState& state, DesignMode mode) {
    state.design.reset();
    state.mode = mode;
}

DesignInputs design_inputs(const DesignState& state) {
    DesignInputs in;
    in.frequency = state.frequency;
    in.units = state.units;
    in.mounting = state.mounting;
    in.target_gain = state.target_gain;
    in.boom_length = state.boom_length;
    in.boom_diameter = through_boom(state.mounting) ? state.boom_diameter : 0.0;
    in.element_diameter = state.element_diameter;
    return in;
}

const Design& finish_design(DesignState& state) {
    state.design = compute_design(design_inputs(state));
    return *state.design;
}

bool can_print(const DesignState& state) {
    return state.design.has_value();
}

bool can_save(const Design& design) {
    return design.inputs.mounting == Mounting::Boomless &&
           (design.inputs.units == Units::Inches || design.inputs.units == Units::Centimetres);
}

bool can_save(const DesignState& state) {
    return state.design.has_value() && can_save(*state.design);
}

}  // namespace dorvek
