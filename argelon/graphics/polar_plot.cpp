#include "argelon/graphics/polar_plot.h"

#include <cmath>
#include <numbers>
#include <string>

#include "common/core/number_text.h"

namespace argelon {

namespace {

constexpr double kCentreX = 320.0;
constexpr double kZeroDbRadius = 200.0;
constexpr double kGroundScale = 1.333333333;
constexpr double kAspectRows = 2.4;  // x pixels per base-frame row of a round figure

// Per-mode constants and the geometry of free space or ground.
struct PolarLayout {
    double v = 1.0;
    double label_offset = 0.0;  // A
    int curve = kPlainColour;
    int mesh = kPlainColour;
    int grid = kPlainColour;
    int u = 25;
    bool ground = false;
    double n = 1.0;       // N
    double offset = 0.0;  // O, pixels
    int half_turns = 2;   // k
};

PolarLayout polar_layout(const GraphScreen& screen, const PatternPlot& plot) {
    PolarLayout l;
    l.v = screen.v();
    l.label_offset = l.v == 2.4 ? 1.0 : (l.v == 1.75 ? 0.5 : 0.0);
    l.curve = screen.pick(14);
    l.mesh = screen.pick(5);
    l.grid = screen.pick(11);
    l.u = screen.last_row();
    l.ground = plot.stack.ground;
    if (l.ground) {
        l.n = kGroundScale;
        l.offset = yagi::round_even(50.0 * l.v);
        l.half_turns = 1;
    }
    return l;
}

struct Point {
    double x;
    double y;
};

// A point at angle theta (degrees) and radius r, above the axis or mirrored below it.
Point polar_point(const PolarLayout& l, double theta, double r, bool mirrored = false) {
    const double t = to_radians(theta);
    const double rise = r * std::sin(t) / kAspectRows;
    return {kCentreX + r * std::cos(t), l.offset + (100.0 + (mirrored ? rise : -rise)) * l.v};
}

void segment(GraphScreen& screen, const Point& a, const Point& b, int colour) {
    screen.line(a.x, a.y, b.x, b.y, colour);
}

std::string plot_title(const PatternPlot& plot) {
    static constexpr const char* kPlaneWords[] = {"E-PLANE", "H-PLANE", "3-D"};
    std::string title = std::string(kPlaneWords[static_cast<int>(plot.grid.plane)]) + " PLOT OF";
    const std::string elements = yagi::numtext(plot.element_count);
    if (plot.stack.count == 1) {
        return title + elements + " EL YAGI";
    }
    return title + yagi::numtext(plot.stack.count) + " STACKED" + elements + " EL YAGIS";
}

void draw_header(GraphScreen& screen, const PolarLayout& l, const PatternPlot& plot,
                 const GraphStamp& stamp) {
    screen.print(1, 1, plot_title(plot));
    if (l.ground) {
        screen.print(
            2, 56,
            "AT ELEVATION " + yagi::format_mask("###.#", plot.grid.elevation_of_maximum) + " DEG");
        screen.print(3, 68, "HEIGHT W/L");
        for (int i = 1; i <= plot.stack.count; ++i) {
            screen.print(
                3 + i, 72,
                yagi::format_mask("##.###", plot.stack.heights[static_cast<std::size_t>(i)]));
        }
    } else if (shows_stack_spacing(plot)) {
        screen.print(2, 59, "SPACING (W/L) " + yagi::format_mask("##.##", plot.stack.spacing));
    }
    if (!plot.file_name.empty()) {
        screen.print(2, 1, "FILE: " + name_without_extension(plot.file_name));
    }
    screen.print(l.u - 4, 69, "FREQUENCY");
    screen.print(l.u - 3, 66,
                 yagi::format_mask("####.###", yagi::value(plot.frequency_text)) + " MHZ");
    screen.print(l.u - 1, 73, stamp.time.substr(0, 5));
    screen.print(l.u, 68, stamp.date);
    screen.print(
        1, 55, "NORMALIZED AT " + yagi::format_mask("##.##", plot.grid.normalising_gain) + " DBI");
}

// The three grid values of step (a, s): this angle, the next, and (3-D) the next cut.
struct CutValues {
    double g1;
    double g2;
    double g3;
};

CutValues cut_values(const PatternGrid& grid, int a, int s) {
    switch (grid.plane) {
        case PatternPlane::E:
            return {grid.at(a, 1), grid.at(a + 1, 1), 0.0};
        case PatternPlane::H:
            return {grid.at(1, s), grid.at(1, s + 1), 0.0};
        case PatternPlane::ThreeD:
            break;
    }
    return {grid.at(a, s), grid.at(a + 1, s), grid.at(a, s + 1)};
}

void draw_curves(GraphScreen& screen, const PolarLayout& l, const PatternPlot& plot) {
    const PatternGrid& grid = plot.grid;
    const bool three_d = grid.plane == PatternPlane::ThreeD;
    const int last_angle = grid.plane == PatternPlane::H ? 1 : 179;                  // q
    const int last_slice = three_d ? 8 : (grid.plane == PatternPlane::H ? 179 : 1);  // r
    const int step =
        mesh_step(plot.element_count, plot.stack.count, l.ground, grid.elevation_of_maximum);
    const double nG = grid.normalising_gain;
    for (int s = 0; s <= last_slice; ++s) {
        for (int a = 0; a <= last_angle; ++a) {
            const int theta = grid.plane == PatternPlane::H ? s : a;
            CutValues g = cut_values(grid, a, s);
            if (theta == 0) {
                g.g2 = g.g1;
            }
            const double r1 = ring_radius(g.g1, nG, l.n);
            const double r2 = ring_radius(g.g2, nG, l.n);
            if (three_d && a % step == 0) {
                const double r3 = ring_radius(g.g3, nG, l.n);
                if (a != 0) {
                    segment(screen, polar_point(l, theta, r1), polar_point(l, theta, r3), l.mesh);
                }
                if (!l.ground) {
                    segment(screen, polar_point(l, theta, r1, true),
                            polar_point(l, theta, r3, true), l.mesh);
                }
            }
            segment(screen, polar_point(l, theta, r1), polar_point(l, theta + 1, r2), l.curve);
            if (!l.ground) {
                segment(screen, polar_point(l, theta, r1, true),
                        polar_point(l, theta + 1, r2, true), l.curve);
            }
        }
    }
}

void draw_labels(GraphScreen& screen, const PolarLayout& l) {
    const double v = l.v;
    const double a = l.label_offset;
    const double o = l.offset;
    struct Label {
        const char* text;
        int x_ground;
        int x_free;
    };
    static constexpr Label kRingLabels[] = {{"0 DB", 584, 528}, {"-3", 532, 480},
                                            {"-10", 452, 416},  {"-20", 388, 366},
                                            {"-30", 352, 338},  {"-40", 328, 318}};
    if (l.ground) {
        screen.text(312, 28 * v + 12 * a, "90");
        screen.text(12, 96 * v + 7 * a + o, "180");
    } else {
        screen.text(308, 186 * v - 3 * a, "270");
        screen.text(312, 8 * v + 12 * a, "90");
        screen.text(92, 96 * v + 7 * a, "180");
    }
    for (const Label& label : kRingLabels) {
        screen.text(l.ground ? label.x_ground : label.x_free, 102 * v + o, label.text);
    }
}

void draw_grid(GraphScreen& screen, const PolarLayout& l) {
    const double v = l.v;
    const double n = l.n;
    const double o = l.offset;
    if (l.ground) {
        screen.line(kCentreX - kZeroDbRadius * n, o + 100 * v, kCentreX + kZeroDbRadius * n,
                    o + 100 * v, l.grid);
    }
    const int cy = yagi::to_pixel(o + yagi::round_even(100 * v));
    screen.canvas().arc(320, cy, kZeroDbRadius * n, l.grid, 0.0, l.half_turns * std::numbers::pi);
    screen.canvas().pset(320, cy, l.grid);
    struct Ring {
        double radius;
        int every;
    };
    static constexpr Ring kRings[] = {
        {19.05, 4}, {34.293, 3}, {61.728, 2}, {111.11, 1}, {167.569, 1}};
    for (int i = 60 * l.half_turns; i >= 0; --i) {
        for (const Ring& ring : kRings) {
            if (i % ring.every == 0) {
                const Point p = polar_point(l, 3.0 * i, ring.radius * n);
                screen.dot(p.x, p.y, l.grid);
            }
        }
    }
    const int spokes = static_cast<int>(yagi::round_even(5.5 * l.half_turns));
    for (int j = 0; j <= spokes; ++j) {
        const double t = to_radians(30.0 * j);
        for (int m = 1; m <= 34; ++m) {
            screen.dot(kCentreX + (4.8 * m + 35) * n * std::cos(t),
                       o + (100 - (2 * m + 14.58) * n * std::sin(t)) * v, l.grid);
        }
    }
}

}  // namespace

double ring_radius(double gain, double normalising_gain, double scale_n) {
    return kZeroDbRadius * scale_n / std::pow(1.8, (normalising_gain - gain) / 10.0);
}

int mesh_step(int element_count, int stack_count, bool ground, double elevation_of_maximum) {
    if (elevation_of_maximum > 0.0 && elevation_of_maximum < 8.0) {
        return 2;
    }
    const int p = ground ? 5 * element_count * stack_count : 0;
    if (p >= 20) {
        return 2;
    }
    return p >= 10 ? 5 : 10;
}

bool shows_stack_spacing(const PatternPlot& plot) {
    return plot.grid.plane != PatternPlane::ThreeD && !plot.stack.ground &&
           std::fabs(plot.stack.spacing) >= 0.5;
}

void draw_polar_plot(GraphScreen& screen, const PatternPlot& plot, const GraphStamp& stamp) {
    const PolarLayout l = polar_layout(screen, plot);
    draw_header(screen, l, plot, stamp);
    draw_curves(screen, l, plot);
    draw_labels(screen, l);
    draw_grid(screen, l);
    if (plot.grid.plane == PatternPlane::ThreeD) {
        const int step = mesh_step(plot.element_count, plot.stack.count, l.ground,
                                   plot.grid.elevation_of_maximum);
        screen.print(3, 1, yagi::format_mask("##", step) + " DEGREE H-PLANE",
                     screen.colour() ? l.mesh : screen.text_colour());
        screen.print(4, 1, "10 DEGREE E-PLANE", screen.colour() ? l.curve : screen.text_colour());
    }
    screen.print(l.u, 1, std::string(kGraphBanner) + std::string(kAuthorCredit));
}

}  // namespace argelon
