#pragma once
// Small designs the engine tests share, built directly in metres.
#include <cmath>
#include <initializer_list>

#include "argelon/engine/impedance_matrix.h"
#include "common/core/design_record.h"

namespace argelon::testing {

struct Element {
    double half_length;
    double position;
    double radius;
};

inline yagi::EngineGeometry geometry_of(std::initializer_list<Element> elements) {
    yagi::EngineGeometry g;
    int k = 0;
    for (const Element& e : elements) {
        ++k;
        const auto i = static_cast<std::size_t>(k);
        g.h[i] = e.half_length;
        g.y[i] = e.position;
        g.a[i] = e.radius;
    }
    g.n = k;
    return g;
}

// Shortened wavelength at f MHz (metres).
inline double shortened_wavelength(double f) {
    return kShortenedWavelengthConstant / f;
}

// A 3-element 20 m Yagi: reflector, driven element, director, 12.7 mm tubes.
inline yagi::EngineGeometry three_element_yagi() {
    return geometry_of({{5.40, 0.0, 0.0111}, {5.10, 2.40, 0.0111}, {4.85, 4.80, 0.0111}});
}

// The first frequency above `from` (MHz) at which an element of half-length h
// and radius a is a whole wavelength long for the engine (k h = pi), to the last
// bit the engine's own wave number can give.
inline double whole_wavelength_frequency(double h, double a, double from, double to) {
    const auto sine = [&](double f) { return std::sin(element_wave_number(a, f) * h); };
    double lo = from;
    double hi = to;
    while (true) {
        const double mid = lo + (hi - lo) / 2.0;
        if (mid <= lo || mid >= hi) {
            break;
        }
        (sine(mid) > 0.0 ? lo : hi) = mid;
    }
    return std::fabs(sine(lo)) < std::fabs(sine(hi)) ? lo : hi;
}

}  // namespace argelon::testing
