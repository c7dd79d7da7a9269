#pragma once
// Moving a design to another frequency and element diameter: each length is
// recomputed so that the element keeps its self impedance with the new
// thickness; positions follow the frequency or stay.
#include "common/core/design_record.h"

namespace argelon {

struct ScaleRequest {
    double current_frequency = 0.0;  // f1, MHz
    double new_frequency = 0.0;      // f2, MHz
    double new_diameter = 0.0;       // D2, in the design's diameter unit
    bool scale_positions = true;     // "Scale Spacings ?" answered YES
};

// Resonant length in wavelengths of an element whose wavelength-to-thickness
// ratio has the logarithm t.
double resonant_length(double t);
// The slope term of the length-versus-thickness rule.
double slope_term(double t);

// Rewrites every element's length (and position when asked) and diameter as
// number texts in the design's units. `wavelength_constant` is the length unit
// per MHz. Throws yagi::RunTimeError when the rule cannot be evaluated (a zero
// diameter, a ratio where its divisor vanishes).
void scale_design(yagi::DesignRecord& design, double wavelength_constant,
                  const ScaleRequest& request);

}  // namespace argelon
