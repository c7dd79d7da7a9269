#include "skeldo/core/band.h"

#include "common/core/checked_math.h"
#include "common/core/number_text.h"

namespace skeldo {

namespace {

struct Band {
    float low;
    float high;
    float design;
};

// Tested in order, bounds included.
constexpr Band kBands[] = {
    {6.0f, 8.0f, 7.15f},   {12.0f, 16.9999f, 14.2f},  {17.0f, 19.4999f, 18.3f},
    {19.5f, 22.0f, 21.2f}, {23.0f, 26.4999f, 24.95f}, {26.5f, 31.0f, 28.4f},
    {47.0f, 57.0f, 50.2f}, {130.0f, 160.0f, 146.0f},  {420.0f, 450.0f, 432.5f},
};

constexpr double kGuessConstant = static_cast<double>(75.3f);

}  // namespace

std::optional<double> band_frequency(double frequency) {
    for (const Band& b : kBands) {
        if (frequency >= static_cast<double>(b.low) && frequency <= static_cast<double>(b.high)) {
            return static_cast<double>(b.design);
        }
    }
    return std::nullopt;
}

double round_to_4_decimals(double x) {
    return yagi::round_even(yagi::check_finite(x * 10000.0)) / 10000.0;
}

double snap_frequency(double frequency) {
    return round_to_4_decimals(band_frequency(frequency).value_or(frequency));
}

double guess_frequency(const TaperTable& t) {
    if (t.n < 1) {
        return 0.0;
    }
    const double half = yagi::value(t.element(1).file.length) * t.units().total_to_half_metres;
    if (!(half > 0.0)) {
        return 0.0;
    }
    return round_to_4_decimals(band_frequency(kGuessConstant / half).value_or(0.0));
}

}  // namespace skeldo
