#pragma once
// Pieces the report screens and the print-out share: the element drawings with
// their length fields, and the fixed texts.
#include <string>
#include <string_view>

#include "common/core/line_writer.h"

namespace dorvek {

inline constexpr std::string_view kDriveImpedance =
    "DRIVE IMPEDANCE   =  200 OHMS (APPROX), WITH FOLDED DIPOLE D.E.";
inline constexpr std::string_view kDrivenAnyDiameter = "DRIVEN           ANY DIAMETER";

// The bar of each element crosses the boom at column 46 of a drawing that starts
// at column 31; the mask's field takes the length in centimetres.
// "REFL ----------|----------   ####.##" and "D.E.  =========|=========    ####.##",
// each followed by `trailing` blanks.
std::string reflector_drawing(int trailing);
std::string driven_drawing(int trailing);
// "D" + the number-to-text form of i + a shorter bar (one blank less from
// director 10 on, so that every bar starts in the same column) + the field.
std::string director_drawing(int i, int trailing);

// Appends, at column 31, the drawing with the length in centimetres and, at
// column 71, the length in inches through `inch_mask`.
void append_element(yagi::LineWriter& w, const std::string& drawing, double length,
                    double frequency, std::string_view inch_mask);

}  // namespace dorvek
