#pragma once
// The checks every candidate design passes before the optimizer may keep it:
// its elements stay in their order along the boom, no two closer than their
// two diameters together, and its feed resistance stays at 5 ohms or more at
// every band point (below that the currents run away near a resonance and the
// gain shown means nothing).
#include <vector>

#include "argelon/optimizer/band_figures.h"
#include "common/core/design_record.h"

namespace argelon {

// The lowest feed resistance a candidate may show (ohms).
constexpr double kMinimumFeedResistance = 5.0;

// The elements in their order along the boom (element numbers, front last),
// as the starting design has them.
std::vector<int> boom_order(const yagi::EngineGeometry& geometry);

// True when the elements keep `order` and each neighbour stands at least the
// two diameters together away.
bool elements_clear(const yagi::EngineGeometry& geometry, const std::vector<int>& order);

// True when every point's feed resistance is at least the minimum and every
// figure is a number.
bool figures_sound(const std::vector<BandPoint>& points);

}  // namespace argelon
