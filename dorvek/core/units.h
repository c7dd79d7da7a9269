#pragma once
// DORVEK's units and the two wavelength constants. All design arithmetic is in
// wavelengths; lengths typed in inches or centimetres are converted on entry,
// and the report gives every length in centimetres and inches.
#include <string_view>

namespace dorvek {

enum class Units { Inches, Centimetres, Wavelengths };

// One wavelength at 1 MHz, in inches and in centimetres.
inline constexpr double kInchesPerWavelengthMHz = 11802.9f;
inline constexpr double kCentimetresPerWavelengthMHz = 29979.3f;
inline constexpr double kInchesPerFoot = 12.0;

// "I", "C" or "W": the letter of the units (written to a design file).
char units_code(Units u);
// "in.", "cm" or "WL".
std::string_view units_label(Units u);

// One wavelength at `frequency` MHz in inches and in centimetres.
double inches_per_wavelength(double frequency);
double centimetres_per_wavelength(double frequency);
// One wavelength in the given units (1 for wavelengths).
double wavelength_in_units(double frequency, Units u);

// A length typed in the given units, in wavelengths: x * F / 11802.9 for
// inches, x * F / 29979.3 for centimetres, x itself for wavelengths.
double to_wavelengths(double x, double frequency, Units u);
// A length in wavelengths as the report and the design file give it:
// v * 29979.3 / F centimetres, v * 11802.9 / F inches.
double in_centimetres(double wavelengths, double frequency);
double in_inches(double wavelengths, double frequency);
// The same in the given units (wavelengths as they are).
double from_wavelengths(double wavelengths, double frequency, Units u);

}  // namespace dorvek
