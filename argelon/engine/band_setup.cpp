#include "argelon/engine/band_setup.h"

#include <array>
#include <cmath>

#include "common/core/checked_math.h"

namespace argelon {

namespace {

struct BandRow {
    double from;
    double to;
    double low;
    double centre;
    double high;
};

constexpr std::array<BandRow, 9> kBands{{
    {5, 9, 7.00000001, 7.15000001, 7.30000001},
    {9.001, 12, 10.00000001, 10.10000001, 10.20000001},
    {12.001, 15, 14.00000001, 14.20000001, 14.35000001},
    {15.001, 18, 18.10000001, 18.20000001, 18.30000001},
    {18.001, 22, 21.00000001, 21.20000001, 21.45000001},
    {22.001, 26, 24.80000001, 24.90000001, 25.00000001},
    {26.001, 30, 28.00000001, 28.40000001, 28.80000001},
    {49, 52, 50.00000001, 50.20000001, 50.40000001},
    {140, 150, 144.0000001, 146.0000001, 148.0000001},
}};

}  // namespace

void reset_band_for_design(BandSetup& band) {
    band.low = 0.0;
    band.centre = 0.0;
    band.high = 0.0;
    band.frequency = 0.0;
}

void set_up_band(const yagi::EngineGeometry& geometry, BandSetup& band) {
    if (band.frequency == 0.0) {
        band.band = yagi::check_finite(std::floor(yagi::checked_divide(75.3, geometry.h[1])));
        band.frequency = band.band;
    } else if (band.low == 0.0 && std::nearbyint(band.centre) != 0.0) {
        band.band = std::floor(band.centre);
    }

    bool found = false;
    for (const BandRow& row : kBands) {
        if (band.band >= row.from && band.band <= row.to) {
            band.low = row.low;
            band.centre = row.centre;
            band.high = row.high;
            found = true;
            break;
        }
    }
    if (!found && band.increment == 0.0) {
        band.low = std::floor(band.centre);
        band.high = band.low + 1.0;
    }
    if (band.frequency == 0.0) {
        band.frequency = band.low;
    }
    if (band.increment == 0.0) {
        band.increment = band.frequency > 25.0 ? 0.05 : 0.02;
    }
}

}  // namespace argelon
