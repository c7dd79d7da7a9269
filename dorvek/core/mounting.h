#pragma once
// How the elements are mounted on the boom, and the lengthening that elements
// passing through a metal boom need.
#include <string_view>

namespace dorvek {

enum class Mounting {
    ThroughBoomUninsulated = 1,
    ThroughBoomInsulated = 2,
    Boomless = 3,
};

// "Through Boom (uninsulated)", "Through Boom (insulated)", "Boomless".
std::string_view mounting_text(Mounting m);
// True when the elements pass through a metal boom (a boom diameter is asked for).
bool through_boom(Mounting m);

// `length` (wavelengths) lengthened for the mounting: 0.6 boom diameters when
// the elements pass through the boom uninsulated, 0.25 insulated, nothing
// without a boom.
double boom_corrected(double length, Mounting m, double boom_diameter);

}  // namespace dorvek
