#pragma once
// The lengths of all elements of a placed design, in wavelengths: a fixed
// reflector, a fixed driven element and directors from the length table, the
// reflector and directors lengthened for a through-boom mounting.
#include <array>

#include "dorvek/core/mounting.h"
#include "dorvek/core/placement.h"

namespace dorvek {

inline constexpr double kReflectorLength = 0.476945f;
inline constexpr double kDrivenLength = 0.47192f;

struct ElementLengths {
    double reflector = 0.0;
    double driven = 0.0;  // never corrected
    int directors = 0;
    std::array<double, kMaxDirectors> director{};  // Ld(n) at index n - 1

    double director_length(int n) const { return director.at(static_cast<std::size_t>(n - 1)); }
};

// Lengths for `directors` (0..100) directors of element diameter
// `element_diameter` and the given mounting (wavelengths).
ElementLengths element_lengths(int directors, double element_diameter, Mounting mounting,
                               double boom_diameter);

}  // namespace dorvek
