#include <array>
#include <string>
#include <vector>

#include "platform/system/run_time_error.h"
#include "skeldo/core/mounting.h"
#include "skeldo/core/taper_table.h"
#include "skeldo/core/tip_search.h"
#include "skeldo/core/units.h"
#include "tools/vectors/taper_vectors.h"

namespace vectors {

namespace {

struct TipCase {
    std::string name;
    char units;
    double frequency;
    double reference_diameter;            // diameter unit
    double element_length;                // length unit, end to end, the cylindrical element
    std::vector<double> inner_lengths;    // length unit
    std::vector<double> inner_diameters;  // diameter unit
    double tip_diameter;                  // diameter unit
    skeldo::Algorithm algorithm;
};

const std::vector<TipCase>& tip_cases() {
    using skeldo::Algorithm;
    static const std::vector<TipCase> cases = {
        {"20 m reflector", 'E', 14.2, 0.875, 35.6, {2, 4}, {1.25, 1}, 0.875, Algorithm::Original},
        {"20 m driven element",
         'E',
         14.2,
         0.875,
         33.5,
         {2, 4},
         {1.25, 1},
         0.875,
         Algorithm::Original},
        {"20 m director", 'E', 14.2, 0.875, 31.6, {2, 4}, {1.25, 1}, 0.875, Algorithm::Original},
        {"20 m director, modified W2PV",
         'E',
         14.2,
         0.875,
         31.6,
         {2, 4},
         {1.25, 1},
         0.875,
         Algorithm::Modified},
        {"6 m director (m, cm)",
         'M',
         50.1,
         2.2225,
         2.7,
         {0.3, 0.4},
         {2.5, 2},
         1.6,
         Algorithm::Original},
        {"inner sections too long: no room for a tip",
         'E',
         14.2,
         0.875,
         31.6,
         {10, 8},
         {1.25, 1},
         0.875,
         Algorithm::Original},
    };
    return cases;
}

Json tip_case(const TipCase& c) {
    const skeldo::SkeldoUnits& u = skeldo::skeldo_units(c.units);
    skeldo::TaperTable t;
    skeldo::set_frequency(t, c.frequency);
    const double wavelength = rounded(t.wavelength);
    const double reference = rounded(c.reference_diameter * u.diameter_to_metres / 2.0);
    const double target = rounded(c.element_length * u.length_to_metres / 2.0);
    std::vector<skeldo::Section> sections;
    Json inner = Json::array();
    for (std::size_t i = 0; i < c.inner_lengths.size(); ++i) {
        sections.push_back({rounded(c.inner_lengths[i] * u.length_to_metres),
                            rounded(c.inner_diameters[i] * u.diameter_to_metres / 2.0)});
        inner.push_back(
            {{"length_m", sections.back().length}, {"radius_m", sections.back().radius}});
    }
    sections.push_back({0.0, rounded(c.tip_diameter * u.diameter_to_metres / 2.0)});
    Json out = {{"name", c.name},
                {"algorithm", c.algorithm == skeldo::Algorithm::Original ? "original" : "modified"},
                {"k", skeldo::w2pv_constant(c.algorithm)},
                {"wavelength_m", wavelength},
                {"reference_radius_m", reference},
                {"target_half_length_m", target},
                {"inner_sections", inner},
                {"tip_radius_m", sections.back().radius}};
    try {
        const skeldo::TipSearchResult r = skeldo::tip_search(
            sections, target, wavelength, reference, skeldo::w2pv_constant(c.algorithm));
        out["expected"] = {{"tip_length_m", rounded(r.tip_length)},
                           {"physical_half_length_m", rounded(r.physical_half_length)},
                           {"evaluations", r.evaluations}};
    } catch (const skeldo::TipSearchError& e) {
        out["expected"] = {{"error", e.what()}};
    }
    return out;
}

Json plate_case(double thickness, double width, double tube) {
    const skeldo::Plate p{thickness, width, tube};
    Json out = {{"thickness", thickness}, {"width", width}, {"tube_diameter", tube}};
    try {
        out["expected"] = {{"w2pv", rounded(skeldo::plate_diameter_w2pv(p))},
                           {"w6qhs", rounded(skeldo::plate_diameter_w6qhs(p))}};
    } catch (const yagi::RunTimeError& e) {
        out["expected"] = {{"run_time_error", e.number()}};
    }
    return out;
}

}  // namespace

Json tip_search_vectors() {
    Json cases = Json::array();
    for (const TipCase& c : tip_cases()) {
        cases.push_back(tip_case(c));
    }
    return {{"about",
             "Cylindrical to tapered: the length of the outermost section (the tip) that makes "
             "the tapered half element electrically equal to a uniform one of the target "
             "half-length and the reference radius. The tip starts at the target half-length less "
             "the inner sections and is multiplied by 1.01 (as a single-precision constant) until "
             "the W2PV equivalent reaches the target; from two such steps back it is multiplied "
             "by 1.001 until the equivalent reaches the target again, and the tip is the last "
             "length evaluated. evaluations counts the W2PV evaluations. A case that cannot end "
             "gives the error the screen shows."},
            {"cases", cases}};
}

Json mounting_vectors() {
    Json plates = Json::array();
    for (const auto& [t, w, d] : std::vector<std::array<double, 3>>{
             {0.25, 4, 1.25}, {0.125, 3, 1}, {0.375, 6, 1.5}, {0.25, 2, 0.875}, {0.25, 0, 1.25}}) {
        plates.push_back(plate_case(t, w, d));
    }
    Json through = Json::array();
    for (const double boom : {1.25, 2.0, 3.0, 5.08}) {
        through.push_back(
            {{"boom_diameter", boom},
             {"expected",
              {{"first_section_shortening", rounded(skeldo::through_boom_subtraction(boom))}}}});
    }
    return {{"about",
             "Boom mounting, all in one diameter unit. A mounting plate of the thickness and width "
             "holding a first tube of the diameter becomes an extra first section of the "
             "equivalent round diameter by the W2PV or the W6QHS rule (a zero width is the "
             "run-time error 5, illegal function call). An element through the boom has "
             "first_section_shortening taken off its first section, and the boom diameter added "
             "to its end-to-end length."},
            {"plates", plates},
            {"through_boom", through}};
}

}  // namespace vectors
