#include "argelon/engine/sine_cosine_integrals.h"

#include <cmath>

#include "common/core/checked_math.h"

namespace argelon {

SineCosineIntegrals sine_cosine_integrals(double x) {
    if (x < 1.0) {
        const double x2 = x * x;
        const double x3 = x2 * x;
        const double x4 = x2 * x2;
        const double x5 = x4 * x;
        const double x6 = x4 * x2;
        const double x7 = x6 * x;
        const double x8 = x4 * x4;
        const double x9 = x8 * x;
        const double si = x - x3 / 18.0 + x5 / 600.0 - x7 / 35280.0 + x9 / 3265920.0;
        const double ci =
            yagi::checked_log(x) - x2 / 4.0 + 0.57722 + x4 / 96.0 - x6 / 4320.0 + x8 / 322560.0;
        return {si, ci};
    }
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double f = (x4 + 7.24116 * x2 + 2.46394) / (x * (x4 + 9.068579 * x2 + 7.15743));
    const double g = (x4 + 7.54748 * x2 + 1.56407) / (x2 * (x4 + 12.72368 * x2 + 15.72361));
    const double s = std::sin(x);
    const double c = std::cos(x);
    return {yagi::check_finite(1.570796327 - f * c - g * s), yagi::check_finite(f * s - g * c)};
}

}  // namespace argelon
