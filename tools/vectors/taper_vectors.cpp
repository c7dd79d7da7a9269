#include "tools/vectors/taper_vectors.h"

#include <string>
#include <vector>

#include "platform/system/run_time_error.h"
#include "skeldo/core/mounting.h"
#include "skeldo/core/taper_table.h"
#include "skeldo/core/tip_search.h"
#include "skeldo/core/units.h"
#include "skeldo/core/w2pv.h"

namespace vectors {

namespace {

// A section as a builder gives it: length in the length unit, diameter in the
// diameter unit of the case's units.
struct TubeEntry {
    double length;
    double diameter;
};

struct TaperCase {
    std::string name;
    char units;
    double frequency;
    double reference_diameter;  // diameter unit
    std::vector<TubeEntry> tubes;
};

const std::vector<TaperCase>& taper_cases() {
    static const std::vector<TaperCase> cases = {
        {"20 m element of three tube sizes (ft, in)",
         'E',
         14.2,
         0.875,
         {{2, 1.25}, {4, 1}, {6.5, 0.875}}},
        {"20 m element of two tube sizes (ft, in)",
         'E',
         14.2,
         0.875,
         {{1.64, 1.25}, {7.87, 0.875}}},
        {"40 m element of six tube sizes (ft, in)",
         'E',
         7.1,
         0.875,
         {{3, 2}, {4, 1.75}, {4, 1.5}, {4, 1.25}, {3, 1}, {15, 0.875}}},
        {"6 m element (m, cm)", 'M', 50.1, 2.2225, {{0.3, 2.5}, {0.5, 2}, {0.65, 1.6}}},
        {"2 m element (in, in)", 'I', 145, 0.375, {{5, 0.5}, {14, 0.375}}},
        {"uniform tubing in two sections (ft, in)", 'E', 14.2, 0.875, {{4, 0.875}, {8.5, 0.875}}},
    };
    return cases;
}

// The sections in metres (length, radius), rounded as the vector file gives them.
std::vector<skeldo::Section> sections_in_metres(const TaperCase& c) {
    const skeldo::SkeldoUnits& u = skeldo::skeldo_units(c.units);
    std::vector<skeldo::Section> out;
    for (const TubeEntry& t : c.tubes) {
        out.push_back({rounded(t.length * u.length_to_metres),
                       rounded(t.diameter * u.diameter_to_metres / 2.0)});
    }
    return out;
}

Json sections_json(const std::vector<skeldo::Section>& sections) {
    Json out = Json::array();
    for (const skeldo::Section& s : sections) {
        out.push_back({{"length_m", s.length}, {"radius_m", s.radius}});
    }
    return out;
}

double wavelength_of(double frequency) {
    skeldo::TaperTable t;
    skeldo::set_frequency(t, frequency);
    return rounded(t.wavelength);
}

double reference_radius_of(const TaperCase& c) {
    return rounded(c.reference_diameter * skeldo::skeldo_units(c.units).diameter_to_metres / 2.0);
}

Json algorithm_json(skeldo::Algorithm a) {
    return {{"algorithm", a == skeldo::Algorithm::Original ? "original" : "modified"},
            {"k", skeldo::w2pv_constant(a)}};
}

Json equivalent_case(const TaperCase& c, skeldo::Algorithm a) {
    const std::vector<skeldo::Section> sections = sections_in_metres(c);
    const double wavelength = wavelength_of(c.frequency);
    const double reference = reference_radius_of(c);
    const double half =
        skeldo::w2pv_equivalent(sections, wavelength, reference, skeldo::w2pv_constant(a));
    Json out = {{"name", c.name}};
    out.update(algorithm_json(a));
    out["frequency_mhz"] = c.frequency;
    out["wavelength_m"] = wavelength;
    out["reference_radius_m"] = reference;
    out["sections"] = sections_json(sections);
    out["expected"] = {{"equivalent_half_length_m", rounded(half)}};
    return out;
}

// One-section elements rescaled to the reference diameter.
Json rescale_cases() {
    struct Rescale {
        char units;
        double frequency, length, diameter, reference;
    };
    const Rescale cases[] = {{'E', 14.2, 16.8, 1.5, 0.875},
                             {'M', 50.1, 1.45, 1.2, 2.2225},
                             {'I', 145, 19.5, 0.25, 0.375}};
    Json out = Json::array();
    for (const Rescale& r : cases) {
        const TaperCase c{"", r.units, r.frequency, r.reference, {{r.length, r.diameter}}};
        const skeldo::Section s = sections_in_metres(c).front();
        const double wavelength = wavelength_of(r.frequency);
        const double reference = reference_radius_of(c);
        const double half = skeldo::diameter_rescale(s, r.frequency, wavelength, reference);
        out.push_back({{"frequency_mhz", r.frequency},
                       {"wavelength_m", wavelength},
                       {"reference_radius_m", reference},
                       {"section", {{"length_m", s.length}, {"radius_m", s.radius}}},
                       {"expected", {{"equivalent_half_length_m", rounded(half)}}}});
    }
    return out;
}

}  // namespace

Json taper_equivalent_vectors() {
    Json cases = Json::array();
    for (const TaperCase& c : taper_cases()) {
        for (const skeldo::Algorithm a :
             {skeldo::Algorithm::Original, skeldo::Algorithm::Modified}) {
            cases.push_back(equivalent_case(c, a));
        }
    }
    return {{"about",
             "Tapered to cylindrical: the half-length of the uniform element of the reference "
             "radius that is electrically equal to the tapered half element (section 1 next to "
             "the boom), by W2PV with the constant k of each variant. wavelength_m = 299.7929 / "
             "frequency_mhz."},
            {"w2pv", cases},
            {"one_section_rescale", rescale_cases()}};
}

}  // namespace vectors
