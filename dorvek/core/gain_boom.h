#pragma once
// The relation between boom length and gain of a long Yagi:
//   G (dBd) = 9.2 + 3.39 ln(L / wavelength),  L / wavelength = e^((G - 9.2) / 3.39).
// Gains in dBi are 2.14 dB higher.

namespace dorvek {

inline constexpr double kDbiOverDbd = 2.14f;

// Gain in dBd of a boom of `wavelengths` (> 0; otherwise a run-time error).
double gain_from_boom(double wavelengths);
// Boom length in wavelengths that gives `gain_dbd`.
double boom_from_gain(double gain_dbd);

}  // namespace dorvek
