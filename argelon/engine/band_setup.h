#pragma once
// Band defaults: which frequencies the engine offers when none were asked for.
#include "common/core/design_record.h"

namespace argelon {

struct BandSetup {
    double low = 0.0;        // F(1)
    double centre = 0.0;     // F(2)
    double high = 0.0;       // F(3)
    double frequency = 0.0;  // F, the analysis frequency
    double increment = 0.0;  // frequency increment of the sweep
    double band = 0.0;       // X, the whole frequency looked up in the band table
};

// A new or loaded design: F and the triple back to 0; the increment stays.
void reset_band_for_design(BandSetup& band);

// Runs before the frequency prompts of the sweep, the maximizer, the plots and
// the antenna display. Throws yagi::RunTimeError when the reflector half-length
// is 0 and the frequency has to be guessed from it.
void set_up_band(const yagi::EngineGeometry& geometry, BandSetup& band);

}  // namespace argelon
