#pragma once
// The antenna drawn to scale as seen from above: the boom, every element across
// it, lengths and positions for designs of up to 10 elements, and the balance
// point of the element positions: `antenna-drawing`.
#include <string>
#include <vector>

#include "argelon/graphics/graph_screen.h"
#include "common/core/design_record.h"

namespace argelon {

struct AntennaDrawingInput {
    yagi::EngineGeometry geometry;  // half-lengths and positions in metres
    std::string units_code;         // "E", "M", "I" or "C"
    std::string file_name;          // with its extension, or empty
    double band_centre = 0.0;       // F(2), MHz
    double frequency = 0.0;         // F, the analysis frequency (0 when there is none)
};

// A length or position in metres as the drawing writes it: 0.00001 added,
// converted to the units (lengths in inches and positions in feet for "I"), in
// number-to-text form cut after 3 (lengths) or 2 (positions) decimals.
std::string antenna_length_text(double metres, const std::string& units_code);
std::string antenna_position_text(double metres, const std::string& units_code);

// Element k's column and half-length in pixels, and the balance point, as drawn.
struct AntennaLayout {
    double half_wavelength = 0.0;  // Y in metres, enlarged for a long boom
    double half_boom = 0.0;        // a in pixels
    std::vector<int> x;            // x(k), k = 1..N at index k - 1
    std::vector<int> half_length;  // p(k)
    int balance_x = 0;             // x_cg
    double balance_metres = 0.0;   // the balance point read back from its column
};
AntennaLayout antenna_layout(const AntennaDrawingInput& input, double j);

// Draws the antenna onto a cleared canvas. Raises yagi::RunTimeError for a
// frequency of 0 (division by zero) or a point the canvas cannot take.
void draw_antenna(GraphScreen& screen, const AntennaDrawingInput& input);

}  // namespace argelon
