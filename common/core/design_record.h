#pragma once
// The design record: the one Yagi design a program holds in memory, its units,
// the element names, and the metric geometry the analysis works on.
#include <array>
#include <string>
#include <string_view>

namespace yagi {

constexpr int kMaxElements = 44;

// One of the four unit systems.
struct UnitSystem {
    char code;                        // 'E', 'M', 'I' or 'C'
    std::string_view menu_text;       // "Feet / Inches"
    std::string_view length_label;    // label of lengths and positions, "ft."
    std::string_view diameter_label;  // "in."
    std::string_view default_diameter;
    double wavelength_constant;  // length unit per MHz
    double position_factor;      // length unit -> metres
    double half_length_factor;   // full length in length units -> half-length in metres
    double radius_factor;        // diameter in diameter units -> radius in metres
};

// The unit system of a code, or nullptr when the code is not one of the four
// (matched exactly: "e" is not "E").
const UnitSystem* find_units(std::string_view code);
const UnitSystem& default_units();  // "E", the start-up units
// Menu text padded to 15 characters ("Feet / Inches  ").
std::string padded_menu_text(const UnitSystem& u);

struct ElementTexts {
    std::string length;
    std::string position;
    std::string diameter;
};

// Which column of the element table.
enum class Column { Length, Position, Diameter };

struct DesignRecord {
    int n = 0;                                          // element count
    std::string units_code = "E";                       // as typed or read; written back unchanged
    const UnitSystem* units = &default_units();         // labels and factors in force
    std::array<ElementTexts, kMaxElements> elements{};  // element k at index k - 1
    std::string file_name;                              // with its ".INP"; empty when never saved

    ElementTexts& element(int k) { return elements.at(static_cast<std::size_t>(k - 1)); }
    const ElementTexts& element(int k) const {
        return elements.at(static_cast<std::size_t>(k - 1));
    }
    std::string& text(int k, Column c);
    const std::string& text(int k, Column c) const;
};

// Stores the code; when it is one of the four, also the labels, factors and
// default diameter that go with it. Another code leaves those of the previous
// units in force.
void set_units(DesignRecord& design, std::string_view code);

// Empties every text, the file name, and sets N to 0.
void clear_element_table(DesignRecord& design);

// "Reflector" ("Director" in a 2-element design whose driven element stands at a
// negative position), "Driver", "Director # 1", ...
std::string element_name(int k, int n, double driven_position);
std::string element_name(const DesignRecord& design, int k);
// "Ref"/"Dir", "Drv", "Dir" as the edit screen shows them.
std::string element_short_label(int k, int n, double driven_position);

// Geometry in metres, arrays indexed 1..44 (index 0 carries nothing).
struct EngineGeometry {
    int n = 0;
    std::array<double, kMaxElements + 1> h{};  // half-lengths
    std::array<double, kMaxElements + 1> y{};  // positions along the boom, y[1] = 0
    std::array<double, kMaxElements + 1> a{};  // radii
    double wavelength_constant = 0.0;
};

// Half-lengths, positions and radii from the texts with the factors in force.
EngineGeometry derive_engine_geometry(const DesignRecord& design);

}  // namespace yagi
