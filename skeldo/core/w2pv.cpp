#include "skeldo/core/w2pv.h"

#include <cmath>

#include "common/core/checked_math.h"
#include "common/core/number_text.h"

namespace skeldo {

namespace {

using yagi::checked_divide;
using yagi::checked_log;

constexpr double kPi = 3.141592654;
constexpr double kImpedanceOffset = static_cast<double>(33.9f);

double impedance(double k, double ratio) {
    return k * checked_log(ratio) - kImpedanceOffset;
}

// The pieces of the length-versus-thickness rule of the rescaling.
double rescale_p(double x) {
    return static_cast<double>(430.8f) * x - 339.0;
}

double rescale_e(double x) {
    const double numerator =
        static_cast<double>(3.19f) * x - static_cast<double>(0.35f) * x * x + 33.25;
    return 0.5 - checked_divide(numerator, static_cast<double>(861.6f) * x - 678.0);
}

double log10_of(double y) {
    return checked_divide(checked_log(y), std::log(10.0));
}

// Far outside the rules' range (elements thousands of wavelengths long, tubes
// thicker than the wavelength) a length comes out at or below 0: no element
// has it.
double positive_length(double x) {
    if (!(yagi::check_finite(x) > 0.0)) {
        throw yagi::RunTimeError(yagi::kOverflow, "Overflow");
    }
    return x;
}

}  // namespace

double w2pv_equivalent(std::span<const Section> sections, double wavelength,
                       double reference_radius, double k) {
    if (sections.empty()) {
        // No length at all, as when every section has length 0.
        throw yagi::RunTimeError(yagi::kDivisionByZero, "Division by zero");
    }
    double h = 0.0;
    for (const Section& s : sections) {
        h += s.length;
    }
    const double reference_z = impedance(k, checked_divide(wavelength, reference_radius));
    double cumulative = 0.0;
    double previous_angle = 0.0;
    double sum = 0.0;
    bool first = true;
    for (const Section& s : sections) {
        cumulative += s.length;
        const double ratio =
            checked_divide(impedance(k, checked_divide(wavelength, s.radius)), reference_z);
        const double inverse = checked_divide(1.0, ratio);
        const double angle = checked_divide(kPi * cumulative, 2.0 * h);
        const double weight =
            first ? checked_divide(std::sin(2.0 * angle), 2.0 * angle)
                  : checked_divide(std::sin(2.0 * angle) - std::sin(2.0 * previous_angle),
                                   2.0 * angle - 2.0 * previous_angle);
        sum += s.length * ((ratio + inverse) / 2.0 + (ratio - inverse) * weight / 2.0);
        previous_angle = angle;
        first = false;
    }
    return yagi::check_finite(sum);
}

double w2pv_equivalent(const TaperTable& t, int j) {
    return w2pv_equivalent(t.element(j).schedule(), t.wavelength, t.reference_radius,
                           w2pv_constant(t.algorithm));
}

double diameter_rescale(const Section& section, double frequency, double wavelength,
                        double reference_radius) {
    const double x = checked_divide(section.length, wavelength);
    // The two constants differ: the first is single precision, the second double.
    const double x1 =
        log10_of(checked_divide(static_cast<double>(23605.7f), frequency * section.radius));
    const double x2 = log10_of(checked_divide(23605.752, frequency * reference_radius));
    const double q = checked_divide(rescale_e(x1), x);
    const double d = 1.0 - (1.0 - q) * checked_divide(rescale_p(x1), rescale_p(x2));
    const double rescaled = checked_divide(rescale_e(x2), d);
    return positive_length(rescaled * wavelength);
}

void store_equivalent(TaperTable& t, int j, double equivalent_half_length) {
    positive_length(equivalent_half_length);
    TaperElement& e = t.element(j);
    e.equivalent_length_text =
        yagi::numtext(total_length_of_half(t.units(), equivalent_half_length));
    e.length_wavelengths = checked_divide(2.0 * equivalent_half_length, t.wavelength);
    e.diameter_text = reference_diameter_text(t);
}

std::string reference_diameter_text(const TaperTable& t) {
    return yagi::numtext(2.0 * t.reference_radius / t.units().diameter_to_metres);
}

}  // namespace skeldo
