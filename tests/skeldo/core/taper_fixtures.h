#pragma once
// Designs the SKELDO tests share: the worked tapered element (units "E",
// 14.2 MHz, 0.5 m of 1.25 in tube and 2.4 m of 0.875 in tube, reference 0.875 in).
#include <initializer_list>
#include <utility>

#include "skeldo/core/taper_table.h"

namespace skeldo::test {

constexpr double kInch = static_cast<double>(0.0254f);  // SKELDO's inch in metres

// Radius in metres of a diameter typed in inches.
inline double inch_radius(double inches) {
    return inches * kInch / 2.0;
}

// A table of one element with the given (length in metres, diameter in inches)
// sections, section 1 next to the boom.
inline TaperTable one_element(char units, double frequency,
                              std::initializer_list<std::pair<double, double>> sections,
                              double reference_inches = 0.875,
                              Algorithm algorithm = Algorithm::Original) {
    TaperTable t;
    t.units_code = units;
    t.n = 1;
    set_frequency(t, frequency);
    t.reference_radius = inch_radius(reference_inches);
    t.algorithm = algorithm;
    TaperElement& e = t.element(1);
    for (const auto& [length, diameter] : sections) {
        e.sections.at(static_cast<std::size_t>(e.section_count++)) = {length,
                                                                      inch_radius(diameter)};
    }
    return t;
}

inline TaperTable worked_example(Algorithm algorithm = Algorithm::Original) {
    return one_element('E', 14.2, {{0.5, 1.25}, {2.4, 0.875}}, 0.875, algorithm);
}

}  // namespace skeldo::test
