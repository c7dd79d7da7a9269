#include "argelon/engine/far_field.h"

#include <cmath>

#include "argelon/engine/batch_trig.h"
#include "common/core/checked_math.h"

namespace argelon {

namespace {

constexpr double kLog10OfE = 0.434294481;
constexpr double kTwoPi = 6.283185308;

double log10_of(double x) {
    return yagi::checked_log(x) * kLog10OfE;
}

struct DirectionTrig {
    double cos_a;
    double cos_b;
    double sin_b;
};

// The forward and backward sums of the element fields.
struct FieldSums {
    double fr = 0.0;
    double fi = 0.0;
    double br = 0.0;
    double bi = 0.0;

    // One element's current (ir, ii) at phase (c, q).
    void add(double ir, double ii, double c, double q) {
        fr += ir * c - ii * q;
        fi += ir * q + ii * c;
        br += ir * c + ii * q;
        bi += ii * c - ir * q;
    }
};

// The sines and cosines of the phases cos a cos b k y(e), in one batch; arrays
// indexed 1..N.
struct Phases {
    std::array<double, kMaxElements + 1> c{};
    std::array<double, kMaxElements + 1> s{};
};

void element_phases(const FarField& field, double cos_ab, Phases& out) {
    std::array<double, kMaxElements + 1> p{};
    for (int e = 1; e <= field.n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        p[ue] = cos_ab * field.ky[ue];
    }
    sin_cos_batch(p.data() + 1, out.s.data() + 1, out.c.data() + 1,
                  static_cast<std::size_t>(field.n));
}

FieldSums free_space_sums(const FarField& field, double cos_ab, const ElementFactors& factors) {
    Phases phase;
    element_phases(field, cos_ab, phase);
    FieldSums sums;
    for (int e = 1; e <= field.n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        const double g = factors.g[ue];
        sums.add(field.current_re[ue] * g, field.current_im[ue] * g, phase.c[ue], phase.s[ue]);
    }
    return sums;
}

// Over ground: each of the Yagis summed with its image at its height.
FieldSums ground_sums(const FarField& field, const StackSettings& stack, double cos_ab,
                      double sin_b, int yagis_summed, const ElementFactors& factors) {
    const int n = field.n;
    Phases phase;
    element_phases(field, cos_ab, phase);
    const std::array<double, kMaxElements + 1>& cos_p = phase.c;
    const std::array<double, kMaxElements + 1>& sin_p = phase.s;
    FieldSums sums;
    for (int s = 1; s <= yagis_summed; ++s) {
        const double image =
            2.0 * std::sin(kTwoPi * stack.heights[static_cast<std::size_t>(s)] * sin_b);
        for (int e = 1; e <= n; ++e) {
            const auto ue = static_cast<std::size_t>(e);
            double c = image * cos_p[ue];
            double q = image * sin_p[ue];
            if (c == 0.0) {
                c = 1e-10;
            }
            if (q == 0.0) {
                q = 1e-10;
            }
            const double g = factors.g[ue];
            sums.add(field.current_re[ue] * g, field.current_im[ue] * g, c, q);
        }
    }
    return sums;
}

PatternSample sample(const FarField& field, const StackSettings& stack, double swept_degrees,
                     const DirectionTrig& trig, int yagis_summed, const ElementFactors& factors) {
    const int count = stack.count;
    if (count < 1) {
        throw yagi::RunTimeError(yagi::kIllegalFunctionCall, "Illegal function call");
    }
    if (stack.ground && (yagis_summed < 1 || yagis_summed > kMaxStackedYagis)) {
        throw yagi::RunTimeError(yagi::kSubscriptOutOfRange, "Subscript out of range");
    }
    const double cos_ab = trig.cos_a * trig.cos_b;
    const FieldSums sums =
        stack.ground ? ground_sums(field, stack, cos_ab, trig.sin_b, yagis_summed, factors)
                     : free_space_sums(field, cos_ab, factors);

    const double forward_power = yagi::check_finite(sums.fr * sums.fr + sums.fi * sums.fi);
    const double m = yagis_summed;
    double e_field =
        std::sqrt(std::fabs(yagi::checked_divide(120.0 * forward_power, m * m * field.re_i2)));
    if (stack.spacing != 0.0) {
        double psi = kTwoPi * stack.spacing * std::sin(to_radians(swept_degrees));
        if (psi == 0.0) {
            psi = 1e-10;
        }
        e_field = std::fabs(yagi::checked_divide(e_field * std::sin(count * psi / 2.0),
                                                 count * std::sin(psi / 2.0)));
    }
    if (e_field == 0.0) {
        e_field = 1e-6;
    }
    PatternSample result;
    result.gain_dbi = 20.0 * log10_of(e_field) + (count == 1 ? 0.0 : 10.0 * log10_of(count));
    if (sums.br == 0.0 && sums.bi == 0.0) {
        result.fb_db = 0.0;
    } else {
        const double back_power = sums.br * sums.br + sums.bi * sums.bi;
        result.fb_db = 10.0 * log10_of(yagi::checked_divide(forward_power, back_power));
    }
    yagi::check_finite(result.gain_dbi);
    yagi::check_finite(result.fb_db);
    return result;
}

}  // namespace

void prepare_far_field(const yagi::EngineGeometry& geometry, const ElementPhases& phases,
                       double wave_number, const Currents& currents, FarField& field) {
    const int n = currents.n;
    field.n = n;
    field.wave_number = wave_number;
    field.re_i2 = currents.re[2];
    for (int e = 1; e <= n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        field.ky[ue] = wave_number * geometry.y[ue];
        field.kh[ue] = phases.kh[ue];
        // At a = 0 the argument is k h itself, whose sine the fill has checked.
        field.forward_factor[ue] = (1.0 - phases.cos_kh[ue]) / phases.sin_kh[ue];
        field.current_re[ue] = currents.re[ue];
        field.current_im[ue] = currents.im[ue];
    }
}

void element_factors(const FarField& field, double cos_a, ElementFactors& factors) {
    std::array<double, kMaxElements + 1> x{};
    std::array<double, kMaxElements + 1> s{};
    std::array<double, kMaxElements + 1> c{};
    for (int e = 1; e <= field.n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        x[ue] = field.kh[ue] * cos_a;
    }
    sin_cos_batch(x.data() + 1, s.data() + 1, c.data() + 1, static_cast<std::size_t>(field.n));
    for (int e = 1; e <= field.n; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        check_sine_divisor(s[ue], x[ue]);
        factors.g[ue] = (1.0 - c[ue]) / s[ue];
    }
}

PatternSample pattern_sample(const FarField& field, const StackSettings& stack,
                             const SampleDirection& direction, int yagis_summed,
                             const ElementFactors& factors) {
    const DirectionTrig trig{std::cos(direction.a), std::cos(direction.b), std::sin(direction.b)};
    return sample(field, stack, direction.swept_degrees, trig, yagis_summed, factors);
}

PatternSample pattern_sample(const FarField& field, const StackSettings& stack,
                             const SampleDirection& direction, int yagis_summed) {
    ElementFactors factors;
    element_factors(field, std::cos(direction.a), factors);
    return pattern_sample(field, stack, direction, yagis_summed, factors);
}

PatternSample forward_sample(const FarField& field) {
    ElementFactors factors;
    factors.g = field.forward_factor;
    const StackSettings single;
    // cos 0 = 1 and sin 0 = 0 exactly.
    return sample(field, single, 0.0, DirectionTrig{1.0, 1.0, 0.0}, 1, factors);
}

}  // namespace argelon
