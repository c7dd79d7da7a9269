#pragma once
// A design's figures across a band: forward gain, F/B, feed impedance and VSWR
// at equally spaced frequencies from the lower to the upper edge, and the one
// number the optimizer climbs: a weighted sum of gain, F/B and VSWR, each taken
// over the band by its worst value or its mean.
#include <optional>
#include <vector>

#include "argelon/engine/analysis_pool.h"
#include "common/core/design_record.h"

namespace argelon {

struct BandSpec {
    double low = 0.0;   // MHz
    double high = 0.0;  // MHz, above low
    int points = 3;     // 1 (the centre) or 2 to 21, edges included
    // VSWR against this resistance directly; without it, as ARGELON computes it:
    // matched at the band centre, against the normalized radiation resistance there.
    std::optional<double> target_r;
};

// The band's frequencies, lowest first.
std::vector<double> band_frequencies(const BandSpec& band);
// The middle of the band, where ARGELON's VSWR is matched.
double band_centre(const BandSpec& band);

struct BandPoint {
    double frequency = 0.0;
    double gain_dbi = 0.0;
    double fb_db = 0.0;
    double r = 0.0;  // feed impedance (ohms)
    double x = 0.0;
    double vswr = 0.0;
};

// Analyses the design at the band's frequencies side by side on the pool and
// takes the VSWR. Throws yagi::RunTimeError when the engine cannot analyse it.
std::vector<BandPoint> band_figures(const yagi::EngineGeometry& geometry, const BandSpec& band,
                                    AnalysisPool& pool);

// VSWR of a feed impedance against a resistance r0, without a matching network.
double vswr_against(double r, double x, double r0);

struct Goal {
    double gain = 1.0;
    double fb = 0.1;
    double vswr = 1.0;
};

enum class Aggregate { Worst, Mean };

// gain x (worst or mean gain) + fb x (worst or mean F/B) - vswr x (worst or
// mean VSWR): the worst gain and F/B are the lowest, the worst VSWR the highest.
double objective_of(const std::vector<BandPoint>& points, const Goal& goal, Aggregate aggregate);

}  // namespace argelon
