#pragma once
// Boom mounting: a mounting plate becomes an extra first section whose diameter
// is that of a round tube electrically equal to the plate and the first tube
// (by the W2PV or the W6QHS rule); an element through the boom has 0.35 of the
// boom diameter taken off its first section and the boom diameter added to its
// end-to-end length.
#include <string>

#include "skeldo/core/taper_table.h"

namespace skeldo {

enum class Mounting { None, Plate, ThroughBoom };

enum class PlateAlgorithm { W2pv = 1, W6qhs = 2 };

// All in the diameter unit.
struct Plate {
    double thickness = 0.0;
    double width = 0.0;
    double tube_diameter = 0.0;  // the first element tube
};

// Throws yagi::RunTimeError (illegal function call) for a zero or negative
// width, or a zero tube diameter.
double plate_diameter_w2pv(const Plate& p);
double plate_diameter_w6qhs(const Plate& p);
double equivalent_plate_diameter(const Plate& p, PlateAlgorithm a);

// True when the section table offers the equivalent plate diameter as the
// default of section 1: it rounds to a nonzero integer.
bool offers_plate_diameter(double diameter);

// What the builder takes off the first section of a through-boom element,
// in the diameter unit.
double through_boom_subtraction(double boom_diameter);

// Physical end-to-end length in the length unit of element j: its physical
// half-length as a total length, plus the boom diameter for a through-boom
// element.
double end_to_end_length(const TaperTable& t, int j, double boom_diameter);

// "Use  2.7354 in. as Equiv. dia. of first section to compensate for plate"
std::string plate_diameter_line(double diameter, const SkeldoUnits& u);
// "Subtract 0.438 in. to first section to compensate for  1.25 in. boom"
std::string through_boom_reminder(double boom_diameter, const SkeldoUnits& u);
// "REMEMBER: Subtract 0.0500 ft. from first tube section"
std::string plate_reminder(double plate_section_length, const SkeldoUnits& u);

}  // namespace skeldo
