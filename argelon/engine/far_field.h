#pragma once
// The far field of the element currents: gain (dBi) in one direction and the
// front-to-back ratio against the mirrored rearward direction, with the factors
// of a perfect ground plane and of identical stacked Yagis.
#include <array>

#include "argelon/engine/current_solver.h"
#include "argelon/engine/impedance_matrix.h"
#include "common/core/design_record.h"

namespace argelon {

constexpr int kMaxStackedYagis = 8;
// Whole degrees to radians, as every caller converts its angles.
constexpr double kDegreesPerRadian = 57.29577951;
constexpr double to_radians(double degrees) {
    return degrees / kDegreesPerRadian;
}

// Stacking and environment of a pattern (the plot questions' answers).
struct StackSettings {
    int count = 1;         // n, 1 to 8 identical Yagis
    bool ground = false;   // over a perfectly conducting ground plane
    double spacing = 0.0;  // S, centre-to-centre in wavelengths (free space only)
    std::array<double, kMaxStackedYagis + 1> heights{};  // H(1..8) in wavelengths
};

// What a pattern sample needs of one analysis, prepared once per analysis.
struct FarField {
    int n = 0;
    double wave_number = 0.0;
    double re_i2 = 0.0;                                     // Re I(2), the input power normaliser
    std::array<double, kMaxElements + 1> ky{};              // k y(e)
    std::array<double, kMaxElements + 1> kh{};              // k h(e)
    std::array<double, kMaxElements + 1> forward_factor{};  // element factor at a = 0
    std::array<double, kMaxElements + 1> current_re{};
    std::array<double, kMaxElements + 1> current_im{};
};

// Element factors (1 - cos(k h cos a)) / sin(k h cos a) for one horizontal angle.
struct ElementFactors {
    std::array<double, kMaxElements + 1> g{};
};

struct PatternSample {
    double gain_dbi = 0.0;
    double fb_db = 0.0;
};

// Directions: a horizontal (in the plane of the elements, 0 = forward), b
// vertical (elevation), both in radians; the swept angle, in degrees, enters
// the stacking factor.
struct SampleDirection {
    double a = 0.0;
    double b = 0.0;
    double swept_degrees = 0.0;
};

// Takes the engine wave number and the element phases from the filled matrix's
// phase table (the factorisation leaves it intact) and the solved currents.
void prepare_far_field(const yagi::EngineGeometry& geometry, const ElementPhases& phases,
                       double wave_number, const Currents& currents, FarField& field);

// Throws yagi::RunTimeError when k h(e) cos a is a whole multiple of pi.
void element_factors(const FarField& field, double cos_a, ElementFactors& factors);

// One pattern sample; `yagis_summed` is 1 in free space, the stack count over
// ground. Throws yagi::RunTimeError for Re I(2) = 0, a stack count below 1 or
// above 8, or an element factor that divides by zero.
PatternSample pattern_sample(const FarField& field, const StackSettings& stack,
                             const SampleDirection& direction, int yagis_summed);
// The same with the element factors of the direction's horizontal angle given.
PatternSample pattern_sample(const FarField& field, const StackSettings& stack,
                             const SampleDirection& direction, int yagis_summed,
                             const ElementFactors& factors);

// Straight ahead, one Yagi in free space: the forward gain and F/B.
PatternSample forward_sample(const FarField& field);

}  // namespace argelon
