#pragma once
// Placing the directors of a long Yagi along its boom: spacings that grow with
// the logarithm of the director number up to the 14th and stay constant after
// it, filled into the boom from the reflector; a boom whose used length gives
// less than 11.8 dBd is lengthened by 5 % until it gives at least that.
#include <array>

namespace dorvek {

// Reflector to driven element, in wavelengths.
inline constexpr double kFirstSpacing = 0.216144f;
// Room for the longest accepted boom (39 wavelengths hold 99 directors).
inline constexpr int kMaxDirectors = 100;
// The least gain a design may have, in dBd.
inline constexpr double kMinimumGainDbd = 11.8f;

// S(n), the spacing from element n to element n + 1 of the director row (S(1):
// driven element to director 1), in wavelengths; n >= 1.
double spacing(int n);

struct Placement {
    double boom_length = 0.0;  // L as placed, after any lengthening (wavelengths)
    int lengthenings = 0;      // how often the minimum-gain rule lengthened L
    int directors = 0;         // ND
    std::array<double, kMaxDirectors> positions{};  // P(n) at index n - 1, from the reflector
    double used_length = 0.0;                       // U, reflector to the last director
    double gain_dbd = 0.0;                          // G_u, the gain of U

    double position(int n) const { return positions.at(static_cast<std::size_t>(n - 1)); }
};

// Fills a boom of `boom_length` wavelengths (> 0; otherwise a run-time error)
// with directors, applying the minimum-gain rule.
Placement place_directors(double boom_length);

}  // namespace dorvek
