/*
 * Gives each mounting's text and adds the through-boom lengthening to an element length. Boomless,
 * and any value outside the enum, fall through to the default text and no correction.
 */
#include "dorvek/core/mounting.h"

namespace dorvek {

namespace {
constexpr double kUninsulatedCorrection = 0.6f;
constexpr double kInsulatedCorrection = 0.25f;
}  // namespace

std::string_view mounting_text(Mounting m) {
    switch (m) {
        case Mounting::ThroughBoomUninsulated:
            return "Through Boom (uninsulated)";
        case Mounting::ThroughBoomInsulated:
            return "Through Boom (insulated)";
        case Mounting::Boomless:
            break;
    }
    return "Boomless";
}

bool through_boom(Mounting m) {
    return m != Mounting::Boomless;
}

double boom_corrected(double length, Mounting m, double boom_diameter) {
    switch (m) {
        case Mounting::ThroughBoomUninsulated:
            // Example: 0.47 wavelengths on a 0.02-wavelength boom becomes 0.47 + 0.6 × 0.02 =
            // 0.482.
            return length + kUninsulatedCorrection * boom_diameter;
        case Mounting::ThroughBoomInsulated:
            return length + kInsulatedCorrection * boom_diameter;
        case Mounting::Boomless:
            break;
    }
    return length;
}

}  // namespace dorvek
