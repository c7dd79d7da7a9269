#pragma once
// The NEC-2 input deck of a design: each element a straight wire across the boom
// at its position, in free space, fed with 1 V at the centre segment of the
// driven element, with a frequency sweep and the forward and rearward pattern
// directions. Pure text; nothing is run or written here.
//
// Geometry: the boom runs along X (element k at X = its position), the elements
// lie along Y centred on the boom, Z = 0. Forward is +X: theta 90, phi 0; the
// rearward direction is phi 180. Wire tag k is element k.
#include <stdexcept>
#include <string>
#include <vector>

#include "common/core/design_record.h"

namespace argelon {

constexpr int kDefaultSegmentsPerHalfWave = 21;
constexpr int kMinSegmentsPerHalfWave = 3;
constexpr int kMaxSegmentsPerHalfWave = 101;
// No element gets fewer segments: a one-segment wire with free ends carries no current.
constexpr int kMinSegmentsPerElement = 3;

// The frequencies of the deck (FR card) and the segmentation rule.
struct NecSweep {
    double start = 0.0;      // MHz
    double increment = 0.0;  // MHz; 0 gives one frequency, as the sweep does
    int steps = 1;
    int segments_per_half_wave = kDefaultSegmentsPerHalfWave;
};

// A design the deck cannot describe (an element without length or diameter, two
// elements at one position, a sweep that leaves the positive frequencies).
class NecDeckError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Number of frequencies of the sweep: `steps`, or 1 when the increment is 0.
int nec_frequency_count(const NecSweep& sweep);
// The highest frequency of the sweep (MHz).
double nec_highest_frequency(const NecSweep& sweep);

// Segments of a wire `length` metres long: the odd number nearest to K segments
// per half wavelength at `highest_mhz` (free-space wavelength), at least 3.
int nec_segment_count(double length, double highest_mhz, int segments_per_half_wave);

// Wire k (index k - 1) of the deck and where the source sits.
struct NecWirePlan {
    int tag = 0;
    int segments = 0;
};
struct NecPlan {
    std::vector<NecWirePlan> wires;
    int source_tag = 0;      // element 2; element 1 for a lone dipole (N = 1)
    int source_segment = 0;  // the centre segment, (segments + 1) / 2
};

// The wires and the source of the deck. Throws NecDeckError.
NecPlan nec_plan(const yagi::EngineGeometry& geometry, const NecSweep& sweep);

// The whole deck, CR LF lines: CM/CE comment cards (each line under 80
// characters), GW per element, GE 0 (free space), EX 0 (1 V source), FR, RP for
// forward and rearward, EN. The geometry is the one the analysis uses (metres
// derived from the design's texts). Throws NecDeckError.
std::string nec_deck(const yagi::DesignRecord& design, const NecSweep& sweep);

}  // namespace argelon
