#pragma once
// SKELDO's own unit factors and element names. SKELDO keeps a table of its own
// beside the design record's: it also turns half-lengths into total lengths and
// positions into the diameter unit.
#include <string>
#include <string_view>

namespace skeldo {

struct SkeldoUnits {
    char code;                               // 'E', 'M', 'I' or 'C'
    double length_to_metres;                 // length unit -> metres
    double diameter_to_metres;               // diameter unit -> metres
    double total_first_step;                 // half-length in metres -> total length, first step
    double total_second_step;                // second step, giving the length unit
    double position_to_diameter;             // position text -> diameter unit
    double diameter_to_length;               // diameter unit -> length unit
    double total_to_half_metres;             // total length text -> half-length in metres
    std::string_view length_label;           // "ft."
    std::string_view diameter_label;         // "in."
    std::string_view diameter_word;          // "inches" or "centimeters"
    std::string_view default_diameter_text;  // "0.875 "
};

// The factors of a units code, or nullptr when the code is not one of the four.
const SkeldoUnits* find_skeldo_units(char code);
// The factors of a code known to be one of the four (throws std::invalid_argument
// otherwise).
const SkeldoUnits& skeldo_units(char code);

// Total (tip-to-tip) length in the length unit of a half-length in metres.
double total_length_of_half(const SkeldoUnits& u, double half_length_m);

// "Reflector", "Driver", then "Director" when the design has 3 elements, else
// "Director # 1", "Director # 2", ...
std::string skeldo_element_name(int k, int n);

}  // namespace skeldo
