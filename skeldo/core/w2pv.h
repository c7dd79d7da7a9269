#pragma once
// Tapered to cylindrical: the length of the uniform element of a reference
// diameter that is electrically equal to a tapered one, by the W2PV method (two
// variants that differ in the constant K), and the rescaling of a one-section
// element to the reference diameter.
#include <span>

#include "skeldo/core/taper_table.h"

namespace skeldo {

// Equivalent half-length in metres of the half element made of `sections`
// (section 1 next to the boom) at the wavelength (metres), made equivalent to a
// uniform element of `reference_radius` (metres). Throws yagi::RunTimeError:
// division by zero for a zero radius or an empty first section, illegal function
// call for a negative radius.
double w2pv_equivalent(std::span<const Section> sections, double wavelength,
                       double reference_radius, double k);

// Element j of the table with the table's wavelength, reference radius and
// algorithm.
double w2pv_equivalent(const TaperTable& t, int j);

// Equivalent half-length in metres of a one-section element rescaled from its
// own radius to the reference radius at the frequency (MHz) and wavelength
// (metres). Throws yagi::RunTimeError as w2pv_equivalent does.
double diameter_rescale(const Section& section, double frequency, double wavelength,
                        double reference_radius);

// Stores the results of element j from its equivalent half-length: the
// equivalent total length text in the length unit, the length in wavelengths
// and the reference diameter text in the diameter unit. Throws
// yagi::RunTimeError (overflow) for a half-length that is not above 0.
void store_equivalent(TaperTable& t, int j, double equivalent_half_length);

// The reference diameter in the diameter unit, as its text.
std::string reference_diameter_text(const TaperTable& t);

}  // namespace skeldo
