// Circles and arcs of the Canvas.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/system/run_time_error.h"

namespace yagi {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Angles within this of an arc's ends count as on the arc.
constexpr double kAngleSlack = 1e-9;

struct Offset {
    int dx;  // to the right of the centre
    int dy;  // above the centre
};

// Outline points of the ellipse with radii rx, ry in the first quadrant (dx, dy >= 0).
// Where the outline is flatter than 45 degrees it takes one point per column,
// where it is steeper one point per row; the two runs overlap by a step at the
// 45-degree point so that the outline is closed there.
std::vector<Offset> quadrant(double rx, double ry) {
    std::vector<Offset> pts;
    const double diag = std::sqrt(rx * rx + ry * ry);
    const int x_end = static_cast<int>(std::min(std::ceil(rx * rx / diag), std::round(rx)));
    for (int dx = 0; dx <= x_end; ++dx) {
        const double t = static_cast<double>(dx) / rx;
        pts.push_back(
            {dx, static_cast<int>(std::lround(ry * std::sqrt(std::max(0.0, 1 - t * t))))});
    }
    const int y_end = static_cast<int>(std::min(std::ceil(ry * ry / diag), std::round(ry)));
    for (int dy = 0; dy <= y_end; ++dy) {
        const double t = static_cast<double>(dy) / ry;
        pts.push_back(
            {static_cast<int>(std::lround(rx * std::sqrt(std::max(0.0, 1 - t * t)))), dy});
    }
    return pts;
}

// Angle in [0, 2 pi) of an outline offset, measured on the round figure.
double angle_of(int dx, int dy, double rx, double ry) {
    if (dx == 0 && dy == 0) {
        return 0.0;
    }
    double a = std::atan2(dy / ry, dx / rx);
    return a < 0 ? a + kTwoPi : a;
}

void check_angle(double a) {
    if (!std::isfinite(a) || a < 0) {
        throw std::invalid_argument("arc angle must be finite and not negative");
    }
}

}  // namespace

void Canvas::circle(int cx, int cy, double radius, int colour) {
    outline(cx, cy, radius, colour, info_->aspect, true, 0, 0);
}

void Canvas::circle(int cx, int cy, double radius, int colour, double aspect) {
    outline(cx, cy, radius, colour, aspect, true, 0, 0);
}

void Canvas::arc(int cx, int cy, double radius, int colour, double start, double end) {
    arc(cx, cy, radius, colour, start, end, info_->aspect);
}

void Canvas::arc(int cx, int cy, double radius, int colour, double start, double end,
                 double aspect) {
    check_angle(start);
    check_angle(end);
    const bool whole = end - start >= kTwoPi - kAngleSlack;
    outline(cx, cy, radius, colour, aspect, whole, std::fmod(start, kTwoPi),
            std::fmod(end, kTwoPi));
}

void Canvas::outline(int cx, int cy, double radius, int colour, double aspect, bool whole,
                     double start, double end) {
    if (!std::isfinite(radius)) {
        throw RunTimeError(kOverflow, "circle radius is not a finite number");
    }
    if (radius < 0) {
        throw std::invalid_argument("circle radius must not be negative");
    }
    if (!std::isfinite(aspect) || aspect <= 0) {
        throw std::invalid_argument("circle aspect must be finite and positive");
    }
    const double rx = aspect < 1 ? radius : radius / aspect;
    const double ry = aspect < 1 ? radius * aspect : radius;
    if (radius > kMaxCoordinate || rx > kMaxCoordinate || ry > kMaxCoordinate) {
        throw RunTimeError(kOverflow, "circle radius out of range");
    }
    if (cx < -kMaxCoordinate || cx > kMaxCoordinate || cy < -kMaxCoordinate ||
        cy > kMaxCoordinate) {
        throw RunTimeError(kOverflow, "circle centre out of range");
    }
    stored(colour);  // checks the colour before anything is drawn
    if (rx == 0 || ry == 0) {
        pset(cx, cy, colour);
        return;
    }
    auto on_arc = [&](double a) {
        if (whole) {
            return true;
        }
        if (start <= end) {
            return a >= start - kAngleSlack && a <= end + kAngleSlack;
        }
        return a >= start - kAngleSlack || a <= end + kAngleSlack;
    };
    for (const Offset& q : quadrant(rx, ry)) {
        for (const auto& [sx, sy] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
            const int dx = sx * q.dx;
            const int dy = sy * q.dy;
            if (on_arc(angle_of(dx, dy, rx, ry))) {
                const long long x = static_cast<long long>(cx) + dx;
                const long long y = static_cast<long long>(cy) - dy;
                if (x >= 0 && x < width() && y >= 0 && y < height()) {
                    pset(static_cast<int>(x), static_cast<int>(y), colour);
                }
            }
        }
    }
}

}  // namespace yagi
