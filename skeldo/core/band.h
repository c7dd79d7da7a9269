#pragma once
// The frequency SKELDO derives after a load: a frequency within an amateur band
// is set to the band's design frequency, and the result is rounded to 4 decimals.
#include <optional>

#include "skeldo/core/taper_table.h"

namespace skeldo {

// The design frequency of the band that holds `frequency` (MHz), none outside
// every band.
std::optional<double> band_frequency(double frequency);

// The nearest multiple of 0.0001 (halves to even). Raises the overflow
// run-time error when x is too large for that.
double round_to_4_decimals(double x);

// After a YO load: the band's frequency, or the file's own outside every band;
// rounded to 4 decimals.
double snap_frequency(double frequency);

// After an ARGELON load: the frequency at which element 1 (the reflector) is
// about half a wavelength long, snapped to its band; 0 outside every band or
// for an element 1 without length.
double guess_frequency(const TaperTable& t);

}  // namespace skeldo
