#include "argelon/graphics/smith_chart.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "argelon/engine/far_field.h"
#include "common/core/number_text.h"
#include "platform/system/run_time_error.h"

namespace argelon {

namespace {

constexpr double kPlainReference = 52.0;
constexpr double kCentreX = 320.0;
constexpr double kCentreY = 100.0;
constexpr double kOuterRadius = 192.0;
constexpr double kRowsPerUnit = static_cast<double>(80.64f);  // vertical radius of |G| = 1
constexpr double kOpenCircuitRow = 180.0;
constexpr double kAspectRows = 2.4;
constexpr int kMarkerColour = 7;
constexpr char kOhm = static_cast<char>(234);

struct SmithLayout {
    double v = 1.0;
    double h = 1.0;
    int u = 25;
    int k = 0;  // label nudge
    int curve = kPlainColour;
    int grid = kPlainColour;
    int negative_row = 176;  // start row of "NEGATIVE REACTANCE"
    int positive_row = 32;   // start row of "POSITIVE REACTANCE"
};

SmithLayout smith_layout(const GraphScreen& screen) {
    SmithLayout l;
    l.v = screen.v();
    l.h = screen.mode() == 2 ? 1.0 : l.v / 2.0;
    l.u = screen.last_row();
    l.k = l.v == 2.4 ? 1 : 0;
    l.curve = screen.pick(14);
    l.grid = screen.pick(11);
    if (l.v == 2.4) {
        l.negative_row = 312;
        l.positive_row = 168;
    } else if (l.v == 1.75) {
        l.negative_row = 250;
        l.positive_row = 104;
    }
    return l;
}

// A dot of the grid: parameter t of the circle about (xc, yc) with radius r, t
// counted in steps of 30 / 57.29577951 degrees.
void arc_dot(GraphScreen& screen, const SmithLayout& l, double xc, double yc, double r, int t,
             int colour) {
    const double angle = to_radians(t * 30.0 / kDegreesPerRadian);
    screen.dot(xc + r * std::cos(angle), (yc + r * std::sin(angle) / kAspectRows) * l.v, colour);
}

void draw_grid(GraphScreen& screen, const SmithLayout& l) {
    const int axis_step = static_cast<int>(yagi::round_even(4.0 / l.v));
    for (int y = 20; y <= 180; y += axis_step) {
        screen.dot(kCentreX, y * l.v, l.grid);
    }
    screen.canvas().circle(320, yagi::to_pixel(kCentreY * l.v), kOuterRadius, l.grid);
    for (int i = 1; i <= 5; ++i) {
        const double r = (6 - i) * 32.3;
        const double yc = kCentreY + i / 0.075;
        const int step = static_cast<int>(yagi::round_even(i / l.h * 3.5));
        for (int t = 0; t <= 689; t += step) {
            arc_dot(screen, l, kCentreX, yc, r, t, l.grid);
        }
    }
    struct ReactanceArc {
        double r;
        int step;
        double left_x;
        int left_from, left_to;
        double right_x;
        int right_from, right_to;
    };
    static constexpr ReactanceArc kArcs[] = {{38, 15, 282, 390, 680, 358, 360, 640},
                                             {96, 5, 224, 450, 680, 416, 360, 585},
                                             {192, 3, 128, 516, 680, 512, 360, 515},
                                             {384, 2, -64, 586, 680, 704, 360, 445},
                                             {960, 1, -640, 645, 680, 1280, 350, 386}};
    for (const ReactanceArc& a : kArcs) {
        for (int t = a.left_from; t <= a.left_to; t += a.step) {
            arc_dot(screen, l, a.left_x, kOpenCircuitRow, a.r, t, l.grid);
        }
        for (int t = a.right_from; t <= a.right_to; t += a.step) {
            arc_dot(screen, l, a.right_x, kOpenCircuitRow, a.r, t, l.grid);
        }
    }
}

double one_label_row(const SmithLayout& l) {
    return (l.k + 97) * l.v;
}

void draw_labels(GraphScreen& screen, const SmithLayout& l) {
    const double v = l.v;
    const int k = l.k;
    screen.text(307, (4 * k + 12) * v, "0.0");
    screen.text(307, (k + 43) * v, "0.2");
    screen.text(307, (k + 70) * v, "0.5");
    screen.text(307, one_label_row(l), "1.0");
    screen.text(307, (2 * k + 123) * v, "2.0");
    screen.text(307, 151 * v, "5.0");
    struct Pair {
        const char* text;
        double row;
        int left;
        int right;
    };
    const Pair pairs[] = {{"0.2", 4.0 * k + 17, 232, 384},
                          {"0.5", 48, 138, 480},
                          {"1.0", 97, 99, 516},
                          {"2.0", 146, 134, 482},
                          {"5.0", 177, 230, 388}};
    for (const Pair& p : pairs) {
        screen.text(p.left, p.row * v, p.text);
        screen.text(p.right, p.row * v, p.text);
    }
}

std::string mhz(double frequency) {
    return yagi::format_mask("###.###", frequency) + " MHZ";
}

void draw_texts(GraphScreen& screen, const SmithLayout& l, const SmithChartInput& input,
                const GraphStamp& stamp) {
    std::string title = "SMITH CHART";
    if (!input.file_name.empty()) {
        title += " OF " + name_without_extension(input.file_name) + " YAGI";
    }
    screen.print(1, 1, title);
    screen.text_rotated(66, l.negative_row, "NEGATIVE REACTANCE", 1, kGraphTextColour);
    screen.text_rotated(572, l.positive_row, "POSITIVE REACTANCE", 2, kGraphTextColour);
    screen.text_rotated(317, 186 * l.v, "8", 1, kGraphTextColour);

    screen.print(l.u, 1, kGraphBanner);
    screen.print(l.u - 1, 75, stamp.time.substr(0, 5));
    screen.print(l.u, 70, stamp.date);
    const std::string z0 = yagi::format_mask("###.#", reference_impedance(input)) + kOhm;
    if (input.kind == SmithKind::Plain) {
        screen.print(l.u, 31, "NORMALIZED TO " + z0);
    } else {
        screen.print(l.u, 24, "MATCHED AND NORMALIZED TO " + z0);
    }
    const SweepTable& s = input.sweep;
    screen.print(1, 56, "START (O)  = " + mhz(s.row(1).frequency));
    screen.print(2, 56, "END (X)    = " + mhz(s.row(s.n).frequency));
    screen.print(3, 56, "NORMALIZED = " + mhz(s.row(input.centre_index).frequency));
}

// A point of the point arrays on the screen.
struct Pixel {
    int x;
    int y;
};

Pixel on_screen(const SmithLayout& l, const SmithPoint& p) {
    return {yagi::to_pixel(p.x), yagi::to_pixel(p.y * l.v)};
}

void segment(GraphScreen& screen, const SmithLayout& l, const std::vector<SmithPoint>& points,
             int from, int to) {
    const SmithPoint& a = points[static_cast<std::size_t>(from - 1)];
    const SmithPoint& b = points[static_cast<std::size_t>(to - 1)];
    screen.line(a.x, a.y * l.v, b.x, b.y * l.v, l.curve);
}

void draw_points(GraphScreen& screen, const SmithLayout& l, const SmithChartInput& input) {
    const std::vector<SmithPoint> points = smith_points(input);
    const int n = input.sweep.n;
    for (int i = 2; i <= n; ++i) {
        segment(screen, l, points, i - 1, i);
    }
    const Pixel start = on_screen(l, points.front());
    screen.canvas().circle(start.x, start.y, 5, kMarkerColour);
    const SmithPoint& end = points.back();
    const double x = end.x;
    const double y = end.y * l.v;
    const double d = 2 * l.v;
    screen.line(x - d, y + d, x + d, y - d, kMarkerColour);
    screen.line(x + d, y + d, x - d, y - d, kMarkerColour);
}

void print_cursor_frequency(GraphScreen& screen, const SmithChartInput& input, int step) {
    screen.print(4, 68, yagi::format_mask("####.###", input.sweep.row(step).frequency));
}

void move_cursor(GraphScreen& screen, const SmithLayout& l, const SmithChartInput& input,
                 SmithChartState& state, bool up) {
    const std::vector<SmithPoint> points = smith_points(input);
    const int n = input.sweep.n;
    const Pixel cursor = on_screen(l, points[static_cast<std::size_t>(state.cursor - 1)]);
    const Pixel start = on_screen(l, points.front());
    screen.canvas().circle(cursor.x, cursor.y, 3, 0);
    screen.canvas().circle(start.x, start.y, 3, 0);
    screen.text(307, one_label_row(l), "1.0");
    const bool mend = up ? state.cursor > 1 : (state.cursor > 1 && state.cursor < n);
    if (mend) {
        if (up) {
            segment(screen, l, points, state.cursor - 1, state.cursor);
        } else {
            segment(screen, l, points, state.cursor, state.cursor + 1);
        }
        screen.canvas().circle(start.x, start.y, 5, kMarkerColour);
    }
    if (up) {
        state.cursor = state.cursor == n ? 1 : state.cursor + 1;
    } else {
        state.cursor = state.cursor == 1 ? n : state.cursor - 1;
    }
    const Pixel mark = on_screen(l, points[static_cast<std::size_t>(state.cursor - 1)]);
    screen.canvas().circle(mark.x, mark.y, 3, kMarkerColour);
    print_cursor_frequency(screen, input, state.cursor);
}

void toggle_circle(GraphScreen& screen, const SmithLayout& l, SmithChartState& state) {
    screen.print(l.u - 1, 1, std::string(35, ' '));
    for (int t = 1; t <= 760; t += 10) {
        arc_dot(screen, l, kCentreX, kCentreY, 65, t, state.circle_colour);
    }
    state.circle_colour = state.circle_colour == l.grid ? 0 : l.grid;
}

}  // namespace

double reference_impedance(const SmithChartInput& input) {
    return input.kind == SmithKind::Plain ? kPlainReference : input.normalized_radiation_resistance;
}

std::vector<SmithPoint> smith_points(const SmithChartInput& input) {
    const double z0 = reference_impedance(input);
    std::vector<SmithPoint> points;
    for (int i = 1; i <= input.sweep.n; ++i) {
        const SweepRow& row = input.sweep.row(i);
        const bool plain = input.kind == SmithKind::Plain;
        const double r = plain ? row.feed_r : row.matched_r;
        const double x = plain ? row.feed_x : row.matched_x;
        const double d = (r + z0) * (r + z0) + x * x;
        if (d == 0.0) {
            throw yagi::RunTimeError(yagi::kDivisionByZero, "impedance -Z0 on the Smith chart");
        }
        const double gr = (r * r + x * x - z0 * z0) / d;
        const double gi = 2.0 * x * z0 / d;
        points.push_back({kCentreX + kOuterRadius * gi, kCentreY + kRowsPerUnit * gr});
    }
    return points;
}

SmithChartState draw_smith_chart(GraphScreen& screen, const SmithChartInput& input,
                                 const GraphStamp& stamp) {
    if (input.sweep.n < 1) {
        throw std::invalid_argument("a Smith chart needs at least one sweep step");
    }
    const SmithLayout l = smith_layout(screen);
    screen.print(4, 60,
                 "CURSOR =" + yagi::format_mask("####.###", input.sweep.row(1).frequency) + " MHZ");
    draw_grid(screen, l);
    draw_labels(screen, l);
    draw_texts(screen, l, input, stamp);
    draw_points(screen, l, input);
    screen.print(l.u - 1, 1, "PRESS <C> TO TOGGLE 2:1 VSWR CIRCLE");
    return SmithChartState{1, l.grid};
}

void smith_chart_key(GraphScreen& screen, const SmithChartInput& input, SmithChartState& state,
                     SmithKey key) {
    const SmithLayout l = smith_layout(screen);
    switch (key) {
        case SmithKey::Down:
            move_cursor(screen, l, input, state, false);
            break;
        case SmithKey::Up:
            move_cursor(screen, l, input, state, true);
            break;
        case SmithKey::ToggleCircle:
            toggle_circle(screen, l, state);
            break;
    }
}

}  // namespace argelon
