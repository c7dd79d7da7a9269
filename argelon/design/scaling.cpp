#include "argelon/design/scaling.h"

#include <cmath>

#include "common/core/checked_math.h"
#include "common/core/number_text.h"

namespace argelon {

namespace {

// Twice the speed of light in inches per MHz, applied to the diameter in
// whatever unit the design uses.
constexpr double kRatioConstant = 23605.752;

// The old thickness ratio is held as a 16-bit whole number.
constexpr double kLargestRatio = 32767.0;

[[noreturn]] void overflow() {
    throw yagi::RunTimeError(yagi::kOverflow, "Overflow");
}

double log10_checked(double x) {
    return yagi::checked_log(x) / std::log(10.0);
}

// A divisor of the thickness rule that vanishes sends its result out of range.
double rule_divide(double a, double b) {
    if (b == 0.0 || !std::isfinite(b)) {
        overflow();
    }
    const double q = a / b;
    if (!std::isfinite(q)) {
        overflow();
    }
    return q;
}

}  // namespace

double slope_term(double t) {
    return 430.8 * t - 339.0;
}

double resonant_length(double t) {
    return 0.5 - rule_divide(33.25 + 3.19 * t - 0.35 * t * t, 861.6 * t - 678.0);
}

void scale_design(yagi::DesignRecord& design, double wavelength_constant,
                  const ScaleRequest& request) {
    const double f1 = request.current_frequency;
    const double f2 = request.new_frequency;
    const double s = yagi::checked_divide(f1, f2);
    const double lambda2 = yagi::checked_divide(wavelength_constant, f2);
    const double d2 = request.new_diameter;
    const double t2 = log10_checked(yagi::checked_divide(kRatioConstant, f2 * d2));
    // Work on a copy: a failure part-way leaves the design as it was.
    yagi::DesignRecord scaled = design;
    for (int k = 1; k <= design.n; ++k) {
        yagi::ElementTexts& e = scaled.element(k);
        const double l1 = yagi::check_finite(yagi::value(e.length) * s / lambda2);
        const double d1 = yagi::value(e.diameter) * s;
        // The ratio is taken to the nearest whole number, which must fit its
        // 16 bits (a zero diameter gives no ratio at all).
        const double p1 =
            d1 == 0.0 ? kLargestRatio + 1.0 : std::nearbyint(kRatioConstant / (f2 * d1));
        if (!(std::fabs(p1) <= kLargestRatio)) {
            overflow();
        }
        const double t1 = log10_checked(p1);
        const double rho = rule_divide(resonant_length(t1), l1);
        const double l2 = rule_divide(
            resonant_length(t2), 1.0 - (1.0 - rho) * rule_divide(slope_term(t1), slope_term(t2)));
        // Far from resonance (an element many wavelengths long) the rule's
        // divisor turns negative: no length of the new thickness matches.
        if (!(l2 > 0.0)) {
            overflow();
        }
        e.length = yagi::numtext(yagi::check_finite(l2 * lambda2));
        if (request.scale_positions) {
            e.position = yagi::numtext(yagi::value(e.position) * s);
        }
        e.diameter = yagi::numtext(d2);
    }
    design = std::move(scaled);
}

}  // namespace argelon
