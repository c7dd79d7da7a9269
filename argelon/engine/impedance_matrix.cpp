#include "argelon/engine/impedance_matrix.h"

#include <cmath>
#include <limits>

#include "argelon/engine/batch_trig.h"
#include "argelon/engine/sine_cosine_integrals.h"
#include "argelon/engine/vector_clones.h"
#include "common/core/checked_math.h"

namespace argelon {

namespace {

// Integration points of a self impedance: u for m = 0, then s m > 0 and s m < 0
// for |m| = 1 and 2.
constexpr std::size_t kSelfPoints = 5;
// Distances of a mutual impedance: three at z = h(i)/2, two at z = 0.
constexpr std::size_t kMutualPoints = 5;

// The distances of one row of mutual impedances, k times them, their sines and
// cosines.
struct MutualPoints {
    std::array<double, kMutualPoints * kMaxElements> r;
    std::array<double, kMutualPoints * kMaxElements> kr;
    std::array<double, kMutualPoints * kMaxElements> s;
    std::array<double, kMutualPoints * kMaxElements> c;
};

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

// The self impedance of an element with wave number k, given the sines and
// cosines of k h and 2 k h.
SelfParts self_impedance_parts(double h, double a, double k, SinCos at_kh, SinCos at_2kh) {
    const double kh = k * h;
    const double s1 = at_kh.s;
    const double c1 = at_kh.c;
    check_sine_divisor(s1, kh);
    const std::array<double, 3> cos_p{1.0, c1, at_2kh.c};
    const std::array<double, 3> sin_p{0.0, s1, at_2kh.s};
    const std::array<double, 5> weight{1.0, -4.0 * c1, 4.0 * c1 * c1 + 2.0, -4.0 * c1, 1.0};

    // u depends on |m| and on the sign of s m only: five distinct values.
    // integrals[0]: m = 0; [2|m| - 1]: s m > 0; [2|m|]: s m < 0.
    std::array<double, kSelfPoints> x{};
    x[0] = k * std::fabs(a);  // u = sqrt(a^2) at z = 0
    for (int am = 1; am <= 2; ++am) {
        const double z = am * h;
        x[static_cast<std::size_t>(2 * am - 1)] = k * self_distance(a, z, z);
        x[static_cast<std::size_t>(2 * am)] = k * self_distance(a, z, -z);
    }
    std::array<SineCosineIntegrals, kSelfPoints> integrals{};
    sine_cosine_integrals_batch(x.data(), integrals.data(), kSelfPoints);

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

// Self impedances of elements 1..n in order, the sines and cosines of every
// element's k h and 2 k h taken in one batch.
void fill_self_impedances(const yagi::EngineGeometry& geometry, double frequency,
                          ImpedanceMatrix& matrix, std::array<double, kMaxElements + 1>& own_k) {
    const int n = geometry.n;
    const auto count = static_cast<std::size_t>(n);
    std::array<double, 2 * kMaxElements> args{};  // k h of element e at e - 1, 2 k h at n + e - 1
    for (int e = 1; e <= n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        own_k[ue] = element_wave_number(geometry.a[ue], frequency);
        args[ue - 1] = own_k[ue] * geometry.h[ue];
        args[count + ue - 1] = 2.0 * args[ue - 1];
    }
    std::array<double, 2 * kMaxElements> s{};
    std::array<double, 2 * kMaxElements> c{};
    sin_cos_batch(args.data(), s.data(), c.data(), 2 * count);
    for (int e = 1; e <= n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        const SelfParts parts =
            self_impedance_parts(geometry.h[ue], geometry.a[ue], own_k[ue], {s[ue - 1], c[ue - 1]},
                                 {s[count + ue - 1], c[count + ue - 1]});
        matrix.re_at(e, e) = parts.value.z.re;
        matrix.im_at(e, e) = parts.value.z.im;
    }
}

// Sines and cosines of k h(e) and the sine of k h(e) / 2 with the engine wave
// number, in one batch.
void fill_phases(const yagi::EngineGeometry& geometry, double k, ElementPhases& phases) {
    const int n = geometry.n;
    const auto count = static_cast<std::size_t>(n);
    std::array<double, 2 * kMaxElements> args{};
    for (int e = 1; e <= n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        phases.kh[ue] = k * geometry.h[ue];
        args[ue - 1] = phases.kh[ue];
        args[count + ue - 1] = phases.kh[ue] / 2.0;
    }
    std::array<double, 2 * kMaxElements> s{};
    std::array<double, 2 * kMaxElements> c{};
    sin_cos_batch(args.data(), s.data(), c.data(), 2 * count);
    for (int e = 1; e <= n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        phases.sin_kh[ue] = s[ue - 1];
        phases.cos_kh[ue] = c[ue - 1];
        check_sine_divisor(phases.sin_kh[ue], phases.kh[ue]);
        phases.sin_half[ue] = s[count + ue - 1];
    }
}

// The five distances of element i's points to every element j0 .. j0 + count - 1
// (distance p of pair t at p * count + t): R1, R0 and R2 at z = h(i)/2, R1 and
// R0 at z = 0. Returns true when one of them is zero.
YAGI_VECTOR_CLONES
bool mutual_distances(const yagi::EngineGeometry& geometry, int i, int j0, std::size_t count,
                      double* __restrict r) {
    const auto ui = static_cast<std::size_t>(i);
    const double* __restrict h = geometry.h.data() + j0;
    const double* __restrict y = geometry.y.data() + j0;
    double* __restrict r1 = r;
    double* __restrict r0 = r + count;
    double* __restrict r2 = r + 2 * count;
    double* __restrict c1 = r + 3 * count;
    double* __restrict c0 = r + 4 * count;
    const double yi = geometry.y[ui];
    const double half = geometry.h[ui] / 2.0;
    for (std::size_t t = 0; t < count; ++t) {
        const double hj = h[t];
        const double dy = y[t] - yi;
        const double d2 = dy * dy;
        r1[t] = std::sqrt((hj - half) * (hj - half) + d2);
        r0[t] = std::sqrt(half * half + d2);
        r2[t] = std::sqrt((half + hj) * (half + hj) + d2);
        c1[t] = std::sqrt(hj * hj + d2);
        c0[t] = std::sqrt(d2);
    }
    int zeros = 0;
    for (std::size_t p = 0; p < kMutualPoints * count; ++p) {
        zeros |= static_cast<int>(r[p] == 0.0);
    }
    return zeros != 0;
}

// Simpson's rule along element i from the distances, their sines and cosines.
// Returns false when a result is not a finite number.
YAGI_VECTOR_CLONES
bool mutual_sums(const yagi::EngineGeometry& geometry, const ElementPhases& phases,
                 const MutualPoints& m, int i, int j0, std::size_t count, double* __restrict out_re,
                 double* __restrict out_im) {
    const auto ui = static_cast<std::size_t>(i);
    const double hi = geometry.h[ui];
    const double si = phases.sin_kh[ui];
    const double weight = 4.0 * phases.sin_half[ui];
    const double* __restrict cos_j = phases.cos_kh.data() + j0;
    const double* __restrict sin_j = phases.sin_kh.data() + j0;
    const double* __restrict r = m.r.data();
    const double* __restrict s = m.s.data();
    const double* __restrict c = m.c.data();
    int finite = 1;
    for (std::size_t t = 0; t < count; ++t) {
        const double cj = cos_j[t];
        const double inv1 = 1.0 / r[t];
        const double inv0 = 1.0 / r[count + t];
        const double inv2 = 1.0 / r[2 * count + t];
        const double cinv1 = 1.0 / r[3 * count + t];
        const double cinv0 = 1.0 / r[4 * count + t];
        // The point z = h(i)/2 ...
        double p = c[t] * inv1 - 2.0 * cj * c[count + t] * inv0 + c[2 * count + t] * inv2;
        double q = -s[t] * inv1 + 2.0 * cj * s[count + t] * inv0 - s[2 * count + t] * inv2;
        double sp = weight * p;
        double sq = weight * q;
        // ... and the centre z = 0.
        p = 2.0 * c[3 * count + t] * cinv1 - 2.0 * cj * c[4 * count + t] * cinv0;
        q = -2.0 * s[3 * count + t] * cinv1 + 2.0 * cj * s[4 * count + t] * cinv0;
        sp += si * p;
        sq += si * q;
        const double denominator = si * sin_j[t];
        const double re = -10.0 * hi * sq / denominator;
        const double im = 10.0 * hi * sp / denominator;
        out_re[t] = re;
        out_im[t] = im;
        // x - x is 0 for a finite x, not a number otherwise.
        finite &= static_cast<int>(re - re == 0.0) & static_cast<int>(im - im == 0.0);
    }
    return finite != 0;
}

// The mutual impedances of element i with elements j0 .. j0 + count - 1,
// integrated along element i: the five distances of every pair, their sines
// and cosines in one batch, then Simpson's rule.
void mutual_impedances(const yagi::EngineGeometry& geometry, const ElementPhases& phases, double k,
                       int i, int j0, std::size_t count, double* out_re, double* out_im) {
    MutualPoints m;
    if (mutual_distances(geometry, i, j0, count, m.r.data())) {
        throw yagi::RunTimeError(yagi::kDivisionByZero, "Division by zero");
    }
    const std::size_t points = kMutualPoints * count;
    for (std::size_t p = 0; p < points; ++p) {
        m.kr[p] = k * m.r[p];
    }
    sin_cos_batch(m.kr.data(), m.s.data(), m.c.data(), points);
    if (!mutual_sums(geometry, phases, m, i, j0, count, out_re, out_im)) {
        throw yagi::RunTimeError(yagi::kOverflow, "Overflow");
    }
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
    const double s = sin_cos(x).s;
    check_sine_divisor(s, x);
    return s;
}

SelfImpedance self_impedance(double h, double a, double frequency) {
    const double k = element_wave_number(a, frequency);
    const double args[2] = {k * h, 2.0 * (k * h)};
    double s[2];
    double c[2];
    sin_cos_batch(args, s, c, 2);
    return self_impedance_parts(h, a, k, {s[0], c[0]}, {s[1], c[1]}).value;
}

ComplexValue mutual_impedance(const yagi::EngineGeometry& geometry, const ElementPhases& phases,
                              double k, int i, int j) {
    ComplexValue z;
    mutual_impedances(geometry, phases, k, i, j, 1, &z.re, &z.im);
    return z;
}

void fill_matrix(const yagi::EngineGeometry& geometry, double frequency, ImpedanceMatrix& matrix) {
    const int n = geometry.n;
    if (n < 1 || n > kMaxElements) {
        throw yagi::RunTimeError(yagi::kSubscriptOutOfRange, "Subscript out of range");
    }
    matrix.n = n;
    matrix.frequency = frequency;

    std::array<double, kMaxElements + 1> own_k{};
    fill_self_impedances(geometry, frequency, matrix, own_k);
    const double k = own_k[static_cast<std::size_t>(n)];
    matrix.wave_number = k;
    fill_phases(geometry, k, matrix.phases);

    for (int i = 1; i < n; ++i) {
        // Row i of the packed triangle holds (i, i+1)..(i, n) side by side.
        const auto first = static_cast<std::size_t>(packed_index(i, i + 1, n));
        mutual_impedances(geometry, matrix.phases, k, i, i + 1, static_cast<std::size_t>(n - i),
                          matrix.re.data() + first, matrix.im.data() + first);
    }
}

}  // namespace argelon
