#include "argelon/engine/impedance_matrix.h"

#include <cmath>
#include <limits>

#include "argelon/engine/sine_cosine_integrals.h"
#include "common/core/checked_math.h"

namespace argelon {

namespace {

// 1 / r for a distance that divides; zero is a division by zero.
double reciprocal(double r) {
    return yagi::checked_divide(1.0, r);
}

// The parts of a self impedance that the fill reuses for the engine phases.
struct SelfParts {
    SelfImpedance value;
    double sin_kh;
    double cos_kh;
};

// The distance u = sqrt(a^2 + z^2) - s z, written without the cancellation of the
// difference when s z is large against a.
double self_distance(double a, double z, double sz) {
    const double r = std::sqrt(a * a + z * z);
    return sz > 0.0 ? a * a / (r + sz) : r - sz;
}

SelfParts self_impedance_parts(double h, double a, double frequency) {
    const double k = element_wave_number(a, frequency);
    const double kh = k * h;
    const double s1 = std::sin(kh);
    const double c1 = std::cos(kh);
    check_sine_divisor(s1, kh);
    // The phases s k z with z = m h are 0, +-kh and +-2kh; 2kh is exact.
    const double s2 = std::sin(2.0 * kh);
    const double c2 = std::cos(2.0 * kh);
    const std::array<double, 3> cos_p{1.0, c1, c2};
    const std::array<double, 3> sin_p{0.0, s1, s2};
    const std::array<double, 5> weight{1.0, -4.0 * c1, 4.0 * c1 * c1 + 2.0, -4.0 * c1, 1.0};

    // u depends on |m| and on the sign of s m only: five distinct values.
    // integrals[0]: m = 0; [2|m| - 1]: s m > 0; [2|m|]: s m < 0.
    std::array<SineCosineIntegrals, 5> integrals{};
    integrals[0] = sine_cosine_integrals(k * a);
    for (int am = 1; am <= 2; ++am) {
        const double z = am * h;
        integrals[static_cast<std::size_t>(2 * am - 1)] =
            sine_cosine_integrals(k * self_distance(a, z, z));
        integrals[static_cast<std::size_t>(2 * am)] =
            sine_cosine_integrals(k * self_distance(a, z, -z));
    }

    double r_sum = 0.0;
    double x_sum = 0.0;
    for (int m = -2; m <= 2; ++m) {
        const int am = m < 0 ? -m : m;
        const double c = weight[static_cast<std::size_t>(m + 2)];
        for (int s = -1; s <= 1; s += 2) {
            const int t = s * m;
            const SineCosineIntegrals& sc =
                integrals[static_cast<std::size_t>(am == 0 ? 0 : (t > 0 ? 2 * am - 1 : 2 * am))];
            const double cp = cos_p[static_cast<std::size_t>(am)];
            const double sp =
                t < 0 ? -sin_p[static_cast<std::size_t>(am)] : sin_p[static_cast<std::size_t>(am)];
            r_sum += c * (cp * sc.ci - sp * sc.si);
            x_sum -= c * (sp * sc.ci + cp * sc.si);
        }
    }
    const double s_squared = s1 * s1;
    SelfParts parts{};
    parts.value.z.re = yagi::checked_divide(15.0 * r_sum, s_squared);
    parts.value.z.im = yagi::checked_divide(15.0 * x_sum, s_squared);
    parts.value.wave_number = k;
    parts.sin_kh = s1;
    parts.cos_kh = c1;
    return parts;
}

}  // namespace

double element_wave_number(double radius, double frequency) {
    const double r = radius * frequency / kShortenedWavelengthConstant;
    const double thickness = 1.00132 + 4.21 * r - 216.613 * r * r;
    return yagi::check_finite(6.283185308 * frequency * thickness / kShortenedWavelengthConstant);
}

void check_sine_divisor(double s, double x) {
    // x carries a few roundings from its computation: a sine below their size
    // is zero as far as the design can tell.
    constexpr double kTolerance = 8.0 * std::numeric_limits<double>::epsilon();
    if (!(std::fabs(s) > kTolerance * std::fabs(x))) {
        throw yagi::RunTimeError(yagi::kDivisionByZero, "Division by zero");
    }
}

double sine_divisor(double x) {
    const double s = std::sin(x);
    check_sine_divisor(s, x);
    return s;
}

SelfImpedance self_impedance(double h, double a, double frequency) {
    return self_impedance_parts(h, a, frequency).value;
}

ComplexValue mutual_impedance(const yagi::EngineGeometry& geometry, const ElementPhases& phases,
                              double k, int i, int j) {
    const auto ui = static_cast<std::size_t>(i);
    const auto uj = static_cast<std::size_t>(j);
    const double hi = geometry.h[ui];
    const double hj = geometry.h[uj];
    const double dy = geometry.y[uj] - geometry.y[ui];
    const double d2 = dy * dy;
    const double si = phases.sin_kh[ui];
    const double sj = phases.sin_kh[uj];
    const double cj = phases.cos_kh[uj];

    // Simpson's rule along element i: the point z = h(i)/2 ...
    const double half = hi / 2.0;
    const double r1 = std::sqrt((hj - half) * (hj - half) + d2);
    const double r2 = std::sqrt((half + hj) * (half + hj) + d2);
    const double r0 = std::sqrt(half * half + d2);
    const double inv1 = reciprocal(r1);
    const double inv2 = reciprocal(r2);
    const double inv0 = reciprocal(r0);
    double p =
        std::cos(k * r1) * inv1 - 2.0 * cj * std::cos(k * r0) * inv0 + std::cos(k * r2) * inv2;
    double q =
        -std::sin(k * r1) * inv1 + 2.0 * cj * std::sin(k * r0) * inv0 - std::sin(k * r2) * inv2;
    const double weight = 4.0 * phases.sin_half[ui];
    double sp = weight * p;
    double sq = weight * q;

    // ... and the centre z = 0.
    const double c1 = std::sqrt(hj * hj + d2);
    const double c0 = std::sqrt(d2);
    const double cinv1 = reciprocal(c1);
    const double cinv0 = reciprocal(c0);
    p = 2.0 * std::cos(k * c1) * cinv1 - 2.0 * cj * std::cos(k * c0) * cinv0;
    q = -2.0 * std::sin(k * c1) * cinv1 + 2.0 * cj * std::sin(k * c0) * cinv0;
    sp += si * p;
    sq += si * q;

    const double denominator = si * sj;
    return {yagi::checked_divide(-10.0 * hi * sq, denominator),
            yagi::checked_divide(10.0 * hi * sp, denominator)};
}

void fill_matrix(const yagi::EngineGeometry& geometry, double frequency, ImpedanceMatrix& matrix) {
    const int n = geometry.n;
    if (n < 1 || n > kMaxElements) {
        throw yagi::RunTimeError(yagi::kSubscriptOutOfRange, "Subscript out of range");
    }
    matrix.n = n;
    matrix.frequency = frequency;

    std::array<double, kMaxElements + 1> own_k{};
    ElementPhases& phases = matrix.phases;
    for (int e = 1; e <= n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        const SelfParts parts = self_impedance_parts(geometry.h[ue], geometry.a[ue], frequency);
        matrix.re_at(e, e) = parts.value.z.re;
        matrix.im_at(e, e) = parts.value.z.im;
        own_k[ue] = parts.value.wave_number;
        phases.sin_kh[ue] = parts.sin_kh;
        phases.cos_kh[ue] = parts.cos_kh;
    }
    const double k = own_k[static_cast<std::size_t>(n)];
    matrix.wave_number = k;

    for (int e = 1; e <= n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        const double kh = k * geometry.h[ue];
        phases.kh[ue] = kh;
        if (own_k[ue] != k) {  // elements of the last element's diameter keep their values
            phases.sin_kh[ue] = std::sin(kh);
            phases.cos_kh[ue] = std::cos(kh);
            check_sine_divisor(phases.sin_kh[ue], kh);
        }
        phases.sin_half[ue] = std::sin(kh / 2.0);
    }

    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const ComplexValue z = mutual_impedance(geometry, phases, k, i, j);
            matrix.re_at(i, j) = z.re;
            matrix.im_at(i, j) = z.im;
        }
    }
}

}  // namespace argelon
