/*
 * Implements the candidate checks. boom_order records the starting design's element sequence along
 * the boom once, elements_clear measures each later candidate against that sequence and the
 * diameter spacing, and figures_sound checks every band point's figures.
 */
#include "argelon/optimizer/candidate_checks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace argelon {

std::vector<int> boom_order(const yagi::EngineGeometry& geometry) {
    std::vector<int> order(static_cast<std::size_t>(geometry.n));
    std::iota(order.begin(), order.end(), 1);
    // Element numbers 1..n index geometry.y directly; stable_sort keeps elements with equal
    // positions in ascending number order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return geometry.y[static_cast<std::size_t>(a)] < geometry.y[static_cast<std::size_t>(b)];
    });
    return order;
}

bool elements_clear(const yagi::EngineGeometry& geometry, const std::vector<int>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        const auto a = static_cast<std::size_t>(order[i - 1]);
        const auto b = static_cast<std::size_t>(order[i]);
        // Two diameters together: twice the sum of the radii.
        if (!(geometry.y[b] - geometry.y[a] >= 2.0 * (geometry.a[a] + geometry.a[b]))) {
            return false;
        }
    }
    return true;
}

bool figures_sound(const std::vector<BandPoint>& points) {
    return std::all_of(points.begin(), points.end(), [](const BandPoint& p) {
        // A NaN resistance also fails the >= test, so r needs no separate isfinite check.
        return p.r >= kMinimumFeedResistance && std::isfinite(p.gain_dbi) &&
               std::isfinite(p.fb_db) && std::isfinite(p.x) && std::isfinite(p.vswr);
    });
}

}  // namespace argelon
