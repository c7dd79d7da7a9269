#include "tools/vectors/long_yagi_vectors.h"

#include <string>
#include <vector>

#include "dorvek/core/design_state.h"
#include "dorvek/core/element_lengths.h"
#include "dorvek/core/gain_boom.h"
#include "dorvek/core/mounting.h"
#include "dorvek/core/placement.h"

namespace vectors {

namespace {

std::string mounting_name(dorvek::Mounting m) {
    switch (m) {
        case dorvek::Mounting::Boomless:
            return "boomless";
        case dorvek::Mounting::ThroughBoomInsulated:
            return "insulated";
        case dorvek::Mounting::ThroughBoomUninsulated:
            return "uninsulated";
    }
    return "";
}

struct DesignCase {
    std::string name;
    double boom_length;       // wavelengths, as entered
    double element_diameter;  // wavelengths
    dorvek::Mounting mounting;
    double boom_diameter;  // wavelengths
};

const std::vector<DesignCase>& design_cases() {
    using dorvek::Mounting;
    static const std::vector<DesignCase> cases = {
        {"boom below the least gain (lengthened by 5% steps)", 2.0, 0.005, Mounting::Boomless, 0},
        {"70 cm, 300 cm boom, 0.6 cm elements", 4.32301, 0.0086460, Mounting::Boomless, 0},
        {"shortest boom the prompt takes", 2.2, 0.005, Mounting::Boomless, 0},
        {"10 wavelengths, thin elements", 10, 0.001, Mounting::Boomless, 0},
        {"10 wavelengths through an insulated boom", 10, 0.005, Mounting::ThroughBoomInsulated,
         0.02},
        {"10 wavelengths through an uninsulated boom", 10, 0.005, Mounting::ThroughBoomUninsulated,
         0.02},
        {"longest boom, thick elements", 39, 0.02, Mounting::Boomless, 0},
    };
    return cases;
}

Json placement_json(const dorvek::Placement& p) {
    return {{"boom_length_wl", rounded(p.boom_length)},
            {"lengthenings", p.lengthenings},
            {"directors", p.directors},
            {"director_positions_wl",
             rounded_array(std::span(p.positions.data(), static_cast<std::size_t>(p.directors)))},
            {"used_length_wl", rounded(p.used_length)},
            {"gain_dbd", rounded(p.gain_dbd)}};
}

Json lengths_json(const dorvek::ElementLengths& l) {
    return {{"reflector_wl", rounded(l.reflector)},
            {"driven_wl", rounded(l.driven)},
            {"directors_wl",
             rounded_array(std::span(l.director.data(), static_cast<std::size_t>(l.directors)))}};
}

Json design_case(const DesignCase& c) {
    dorvek::DesignInputs in;
    in.boom_length = c.boom_length;
    in.element_diameter = c.element_diameter;
    in.mounting = c.mounting;
    in.boom_diameter = c.boom_diameter;
    const dorvek::Design d = dorvek::compute_design(in);
    return {{"name", c.name},
            {"boom_length_wl", c.boom_length},
            {"element_diameter_wl", c.element_diameter},
            {"mounting", mounting_name(c.mounting)},
            {"boom_diameter_wl", c.boom_diameter},
            {"expected",
             {{"placement", placement_json(d.placement)}, {"lengths", lengths_json(d.lengths)}}}};
}

Json relation_json() {
    Json spacings = Json::array();
    for (int n = 1; n <= 16; ++n) {
        spacings.push_back({{"n", n}, {"spacing_wl", rounded(dorvek::spacing(n))}});
    }
    Json gains = Json::array();
    for (const double boom : {2.2, 4.32301, 10.0, 20.0, 39.0}) {
        gains.push_back(
            {{"boom_length_wl", boom}, {"gain_dbd", rounded(dorvek::gain_from_boom(boom))}});
    }
    Json booms = Json::array();
    for (const double gain_dbi : {13.9, 17.0, 20.0, 23.7}) {
        const double dbd = gain_dbi - dorvek::kDbiOverDbd;
        booms.push_back({{"gain_dbd", rounded(dbd)},
                         {"boom_length_wl", rounded(dorvek::boom_from_gain(rounded(dbd)))}});
    }
    return {{"spacings", spacings}, {"gain_from_boom", gains}, {"boom_from_gain", booms}};
}

Json boom_correction_json() {
    Json out = Json::array();
    for (const dorvek::Mounting m :
         {dorvek::Mounting::Boomless, dorvek::Mounting::ThroughBoomInsulated,
          dorvek::Mounting::ThroughBoomUninsulated}) {
        for (const double boom : {0.01, 0.05}) {
            out.push_back({{"length_wl", 0.4},
                           {"mounting", mounting_name(m)},
                           {"boom_diameter_wl", boom},
                           {"expected_wl", rounded(dorvek::boom_corrected(0.4, m, boom))}});
        }
    }
    return out;
}

}  // namespace

Json long_yagi_vectors() {
    Json designs = Json::array();
    for (const DesignCase& c : design_cases()) {
        designs.push_back(design_case(c));
    }
    Json out = {{"about",
                 "Long-Yagi design, all lengths in wavelengths. spacings: S(n), element n to "
                 "n + 1 of the director row (S(1): driven element to director 1); the reflector "
                 "to driven element spacing is s0. gain_from_boom: G (dBd) = 9.2 + 3.39 ln(L); "
                 "dBi = dBd + 2.14 (single-precision constant). designs: the boom as entered, "
                 "the boom as placed after any lengthening by 5% for the least gain of 11.8 dBd, "
                 "the director positions from the reflector, the used length (reflector to the "
                 "last director) and its gain, and the element lengths with the boom correction "
                 "(0.25 boom diameters insulated, 0.6 uninsulated; the driven element never)."},
                {"s0_wl", dorvek::kFirstSpacing}};
    out.update(relation_json());
    out["designs"] = designs;
    out["boom_correction"] = boom_correction_json();
    return out;
}

}  // namespace vectors
