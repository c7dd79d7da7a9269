/*
 * Converts a boom length in wavelengths to a gain in dBd and back; each function inverts the
 * other's formula.
 */
#include "dorvek/core/gain_boom.h"

#include <cmath>

#include "common/core/checked_math.h"

namespace dorvek {

namespace {
constexpr double kSlope = 3.39f;
constexpr double kOffset = 9.2f;
}  // namespace

double gain_from_boom(double wavelengths) {
    return kSlope * yagi::checked_log(wavelengths) + kOffset;
}

double boom_from_gain(double gain_dbd) {
    return yagi::check_finite(std::exp((gain_dbd - kOffset) / kSlope));
}

}  // namespace dorvek
