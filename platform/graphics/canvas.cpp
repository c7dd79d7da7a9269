#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/system/run_time_error.h"

namespace yagi {

namespace {

void check_coordinate(long long v) {
    if (v < -kMaxCoordinate || v > kMaxCoordinate) {
        throw RunTimeError(kOverflow, "pixel coordinate " + std::to_string(v) + " out of range");
    }
}

// First i in [lo, hi] for which pred(i) holds, hi + 1 when none; pred must be
// false up to some i and true from there on.
template <typename Pred>
long long first_true(long long lo, long long hi, Pred pred) {
    long long count = hi - lo + 1;
    while (count > 0) {
        long long half = count / 2;
        if (pred(lo + half)) {
            count = half;
        } else {
            lo += half + 1;
            count -= half + 1;
        }
    }
    return lo;
}

}  // namespace

int to_pixel(double value) {
    if (!std::isfinite(value) || std::fabs(value) > kMaxCoordinate) {
        throw RunTimeError(kOverflow,
                           "pixel coordinate " + std::to_string(value) + " out of range");
    }
    double r = std::floor(value + 0.5);
    if (r - value == 0.5 && std::fmod(r, 2.0) != 0.0) {
        r -= 1.0;
    }
    return static_cast<int>(r);
}

Canvas::Canvas(int graphicsMode)
    : info_(&graphics_mode_info(graphicsMode)),
      pixels_(static_cast<std::size_t>(info_->width) * static_cast<std::size_t>(info_->height), 0) {
}

void Canvas::clear() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
}

std::uint8_t Canvas::stored(int colour) const {
    if (colour < 0 || colour > 15) {
        throw std::invalid_argument("colour " + std::to_string(colour) + " is not 0-15");
    }
    if (info_->colours == 2) {
        return colour == 0 ? 0 : 1;
    }
    return static_cast<std::uint8_t>(colour);
}

void Canvas::pset(int x, int y, int colour) {
    check_coordinate(x);
    check_coordinate(y);
    const std::uint8_t c = stored(colour);
    if (x >= 0 && x < width() && y >= 0 && y < height()) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                static_cast<std::size_t>(x)] = c;
    }
}

int Canvas::point(int x, int y) const {
    if (x < 0 || x >= width() || y < 0 || y >= height()) {
        return -1;
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                   static_cast<std::size_t>(x)];
}

int Canvas::shown_colour_of(int stored_colour) const {
    if (info_->colours == 2) {
        return stored_colour == 0 ? 0 : 15;
    }
    return stored_colour;
}

int Canvas::shown_colour(int x, int y) const {
    const int c = point(x, y);
    return c < 0 ? 0 : shown_colour_of(c);
}

void Canvas::line(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern) {
    for (int v : {x1, y1, x2, y2}) {
        check_coordinate(v);
    }
    const std::uint8_t c = stored(colour);
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    // Walk along the major axis; the minor coordinate follows by rounding.
    const long long major0 = x_major ? x1 : y1;
    const long long minor0 = x_major ? y1 : x1;
    const long long major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const long long minor_delta = x_major ? dy : dx;
    const long long minor_step = minor_delta < 0 ? -1 : 1;
    const long long amajor = std::llabs(x_major ? dx : dy);
    const long long aminor = std::llabs(minor_delta);
    const long long major_size = x_major ? width() : height();
    const long long minor_size = x_major ? height() : width();

    auto minor_at = [&](long long i) {
        if (amajor == 0) {
            return minor0;
        }
        return minor0 + minor_step * ((2 * i * aminor + amajor) / (2 * amajor));
    };

    // Steps whose major coordinate lies inside the picture.
    long long lo = 0;
    long long hi = amajor;
    if (major_step > 0) {
        lo = std::max(lo, -major0);
        hi = std::min(hi, major_size - 1 - major0);
    } else {
        lo = std::max(lo, major0 - (major_size - 1));
        hi = std::min(hi, major0);
    }
    if (lo > hi) {
        return;
    }
    // The minor coordinate moves monotonically: narrow the steps to those inside.
    auto before = [&](long long i) {
        long long m = minor_at(i);
        return minor_step > 0 ? m < 0 : m > minor_size - 1;
    };
    auto beyond = [&](long long i) {
        long long m = minor_at(i);
        return minor_step > 0 ? m > minor_size - 1 : m < 0;
    };
    lo = first_true(lo, hi, [&](long long i) { return !before(i); });
    hi = first_true(lo, hi, beyond) - 1;

    const auto w = static_cast<long long>(width());
    for (long long i = lo; i <= hi; ++i) {
        if ((pattern >> (15 - (i % 16))) & 1U) {
            const long long major = major0 + major_step * i;
            const long long minor = minor_at(i);
            const long long x = x_major ? major : minor;
            const long long y = x_major ? minor : major;
            pixels_[static_cast<std::size_t>(y * w + x)] = c;
        }
    }
}

void Canvas::box(int x1, int y1, int x2, int y2, int colour) {
    line(x1, y1, x2, y1, colour);
    line(x1, y2, x2, y2, colour);
    line(x1, y1, x1, y2, colour);
    line(x2, y1, x2, y2, colour);
}

void Canvas::fill_box(int x1, int y1, int x2, int y2, int colour) {
    for (int v : {x1, y1, x2, y2}) {
        check_coordinate(v);
    }
    const std::uint8_t c = stored(colour);
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), width() - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), height() - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                    static_cast<std::size_t>(x)] = c;
        }
    }
}

}  // namespace yagi
