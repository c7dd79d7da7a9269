#include "skeldo/core/units.h"

#include <stdexcept>

#include "common/core/number_text.h"

namespace skeldo {

namespace {

// Decimal factors are single-precision values widened to double (0.3048 is
// 0.30480000376701355); 1/2 and 1/200 are exact, 0.0833333333333 is a double.
const SkeldoUnits kUnits[] = {
    {'E', static_cast<double>(0.3048f), static_cast<double>(0.0254f),
     static_cast<double>(6.561679f), 1.0, 12.0, 0.0833333333333, static_cast<double>(0.1524f),
     "ft.", "in.", "inches", "0.875 "},
    {'M', 1.0, static_cast<double>(0.01f), 2.0, 1.0, 100.0, static_cast<double>(0.01f), 1.0 / 2.0,
     "M", "Cm.", "centimeters", "2.2225 "},
    {'I', static_cast<double>(0.0254f), static_cast<double>(0.0254f),
     static_cast<double>(6.561679f), 12.0, 1.0, 1.0, static_cast<double>(0.0127f), "in.", "in.",
     "inches", "0.875 "},
    {'C', static_cast<double>(0.01f), static_cast<double>(0.01f), 2.0, 100.0, 1.0, 1.0, 1.0 / 200.0,
     "Cm.", "Cm.", "centimeters", "2.2225 "},
};

}  // namespace

const SkeldoUnits* find_skeldo_units(char code) {
    for (const SkeldoUnits& u : kUnits) {
        if (u.code == code) {
            return &u;
        }
    }
    return nullptr;
}

const SkeldoUnits& skeldo_units(char code) {
    const SkeldoUnits* u = find_skeldo_units(code);
    if (u == nullptr) {
        throw std::invalid_argument(std::string("not a units code: ") + code);
    }
    return *u;
}

double total_length_of_half(const SkeldoUnits& u, double half_length_m) {
    return half_length_m * u.total_first_step * u.total_second_step;
}

std::string skeldo_element_name(int k, int n) {
    if (k == 1) {
        return "Reflector";
    }
    if (k == 2) {
        return "Driver";
    }
    if (n == 3) {
        return "Director";
    }
    return "Director #" + yagi::numtext(k - 2);
}

}  // namespace skeldo
