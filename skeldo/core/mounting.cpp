#include "skeldo/core/mounting.h"

#include <cmath>

#include "common/core/checked_math.h"
#include "common/core/number_text.h"

namespace skeldo {

namespace {

constexpr double kPi = 3.141592654;
constexpr double kTwoPi = 6.283185308;
constexpr double kE = 2.71828182845;
constexpr double kThroughBoomFactor = static_cast<double>(0.35f);

}  // namespace

double plate_diameter_w2pv(const Plate& p) {
    using yagi::checked_log;
    const double a = 0.25 * p.width;
    const double b = p.tube_diameter / 2.0;
    const double plate_perimeter = 2.0 * (p.width + p.thickness);
    const double tube_perimeter = kPi * p.tube_diameter;
    const double c = (p.thickness + p.tube_diameter) + p.width / 5.0;
    const double sum = plate_perimeter + tube_perimeter;
    const double m =
        yagi::checked_divide(plate_perimeter * plate_perimeter * checked_log(a) +
                                 tube_perimeter * tube_perimeter * checked_log(b) +
                                 2.0 * plate_perimeter * tube_perimeter * checked_log(c),
                             sum * sum);
    return yagi::check_finite(2.0 * std::pow(kE, m));
}

double plate_diameter_w6qhs(const Plate& p) {
    const double area = kPi * p.tube_diameter * p.tube_diameter / 4.0 + p.width * p.thickness;
    const double perimeter = kPi * p.tube_diameter + 2.0 * (p.width + p.thickness);
    return yagi::checked_sqrt(area / kPi) + perimeter / kTwoPi;
}

double equivalent_plate_diameter(const Plate& p, PlateAlgorithm a) {
    return a == PlateAlgorithm::W2pv ? plate_diameter_w2pv(p) : plate_diameter_w6qhs(p);
}

bool offers_plate_diameter(double diameter) {
    return yagi::round_even(diameter) != 0.0;
}

double through_boom_subtraction(double boom_diameter) {
    return kThroughBoomFactor * boom_diameter;
}

double end_to_end_length(const TaperTable& t, int j, double boom_diameter) {
    const TaperElement& e = t.element(j);
    const SkeldoUnits& u = t.units();
    double length = total_length_of_half(u, e.physical_half_length());
    if (e.through_boom) {
        length += boom_diameter * u.diameter_to_length;
    }
    return length;
}

std::string plate_diameter_line(double diameter, const SkeldoUnits& u) {
    return "Use " + yagi::format_mask("##.####", diameter) + " " + std::string(u.diameter_label) +
           " as Equiv. dia. of first section to compensate for plate";
}

std::string through_boom_reminder(double boom_diameter, const SkeldoUnits& u) {
    const std::string label(u.diameter_label);
    return "Subtract" + yagi::format_mask("##.###", through_boom_subtraction(boom_diameter)) + " " +
           label + " to first section to compensate for" +
           yagi::format_mask("###.##", boom_diameter) + " " + label + " boom";
}

std::string plate_reminder(double plate_section_length, const SkeldoUnits& u) {
    return "REMEMBER: Subtract" + yagi::format_mask("##.####", plate_section_length) + " " +
           std::string(u.length_label) + " from first tube section";
}

}  // namespace skeldo
