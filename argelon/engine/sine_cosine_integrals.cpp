#include "argelon/engine/sine_cosine_integrals.h"

#include <array>
#include <cmath>

#include "argelon/engine/batch_trig.h"
#include "common/core/checked_math.h"
#include "platform/system/run_time_error.h"

namespace argelon {

namespace {

SineCosineIntegrals series(double x) {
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

// x >= 1, with s = sin x and c = cos x.
SineCosineIntegrals auxiliary(double x, double s, double c) {
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double f = (x4 + 7.24116 * x2 + 2.46394) / (x * (x4 + 9.068579 * x2 + 7.15743));
    const double g = (x4 + 7.54748 * x2 + 1.56407) / (x2 * (x4 + 12.72368 * x2 + 15.72361));
    return {yagi::check_finite(1.570796327 - f * c - g * s), yagi::check_finite(f * s - g * c)};
}

}  // namespace

void sine_cosine_integrals_batch(const double* x, SineCosineIntegrals* out, std::size_t n) {
    if (n > kMaxIntegralBatch) {
        throw yagi::RunTimeError(yagi::kSubscriptOutOfRange, "Subscript out of range");
    }
    std::array<double, kMaxIntegralBatch> s{};
    std::array<double, kMaxIntegralBatch> c{};
    sin_cos_batch(x, s.data(), c.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = x[i] < 1.0 ? series(x[i]) : auxiliary(x[i], s[i], c[i]);
    }
}

SineCosineIntegrals sine_cosine_integrals(double x) {
    SineCosineIntegrals r{};
    sine_cosine_integrals_batch(&x, &r, 1);
    return r;
}

}  // namespace argelon
