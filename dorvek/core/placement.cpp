#include "dorvek/core/placement.h"

#include <cmath>

#include "dorvek/core/gain_boom.h"
#include "platform/system/run_time_error.h"

namespace dorvek {

namespace {

constexpr double kSpacingSlope = 0.12178f;
constexpr double kSpacingOffset = 0.081444f;
constexpr int kLastGrowingSpacing = 14;
constexpr double kLengthening = 1.05f;

// One pass of the placement over a boom of `boom_length`: directors are added
// while they fit; the remainder of the boom is dropped.
Placement fill_boom(double boom_length) {
    Placement p;
    p.boom_length = boom_length;
    double remainder = boom_length - kFirstSpacing;
    p.directors = kMaxDirectors;  // a boom too long for the table takes all of it
    for (int n = 1; n <= kMaxDirectors; ++n) {
        const double s = spacing(n);
        const double previous =
            n == 1 ? kFirstSpacing : p.positions[static_cast<std::size_t>(n - 2)];
        p.positions[static_cast<std::size_t>(n - 1)] = previous + s;
        remainder -= s;
        if (remainder < 0) {
            p.directors = n - 1;
            remainder += s;
            break;
        }
    }
    p.used_length = boom_length - remainder;
    p.gain_dbd = gain_from_boom(p.used_length);
    return p;
}

}  // namespace

double spacing(int n) {
    const int m = n < kLastGrowingSpacing ? n : kLastGrowingSpacing;
    return kSpacingSlope * std::log(static_cast<double>(m)) + kSpacingOffset;
}

Placement place_directors(double boom_length) {
    if (!(boom_length > 0.0) || !std::isfinite(boom_length)) {
        throw yagi::RunTimeError(yagi::kIllegalFunctionCall,
                                 "Illegal function call (boom length not above 0)");
    }
    Placement p = fill_boom(boom_length);
    int lengthenings = 0;
    while (p.gain_dbd < kMinimumGainDbd) {
        p = fill_boom(p.boom_length * kLengthening);
        ++lengthenings;
    }
    p.lengthenings = lengthenings;
    return p;
}

}  // namespace dorvek
